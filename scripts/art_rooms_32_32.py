"""Pictures of room 32, the maths classroom: the blackboard and the projector screen rolled down
over it, the flash cards pinned to the walls (back and face), and the classroom itself.

The board's shapes and the cards' numbers are the room's own nodes (shape_<kind> marks, labels).
"""

import bg_pieces as p
from svgkit import Svg


def blackboard():
    """A green board in a wooden frame, its chalk tray below with a stick of chalk."""
    s = Svg(700, 280)
    s.rect(6, 6, 688, 244, rx=14, fill="wood", stroke="ink", width=6)
    s.rect(24, 22, 652, 212, rx=6, fill="#3f6b5c", stroke="ink", width=4)
    s.path("M60 60 Q200 40 330 70", stroke="#5f8a7a", width=8, opacity=0.5)
    s.rect(40, 238, 620, 30, rx=8, fill="wood_dark", stroke="ink", width=5)
    s.rect(520, 236, 60, 14, rx=6, fill="cream", stroke="ink", width=3)
    return s


def projector_screen():
    """The screen pulled down over the board: its roller, its cloth and the ring to pull."""
    s = Svg(720, 300)
    s.line(360, 258, 360, 278, stroke="ink", width=4)
    s.circle(360, 286, 10, fill="sun", stroke="ink", width=4)
    # The cloth hangs from the roller and ends in a weighted hem.
    for y, h, fill in ((30, 226, "white"), (240, 18, "grey")):
        s.rect(22, y, 676, h, fill=fill, stroke="ink", width=5)
    s.rect(0, 6, 720, 30, rx=14, fill="grey_dark", stroke="ink", width=5)
    return s


def flash_card(face):
    """A flash card pinned to the wall: its back is patterned; its face is plain for a number."""
    s = Svg(150, 140)
    s.poly([10, 14, 140, 8, 144, 130, 6, 134], fill="paper" if face else "sky", stroke="ink", width=5)
    if not face:
        for x in (34, 74, 114):
            for y in (44, 84, 118):
                s.circle(x, y - 4, 7, fill="sky_dark")
    s.circle(76, 16, 9, fill="coral", stroke="ink", width=4)
    return s


def classroom(r):  # 32: the maths classroom; the board is a puzzle object
    p.wainscot(r, top=1080)
    p.floor_planks(r)
    p.desk(r, 820, w=260)


BACKGROUNDS = {32: ("sage", "wood", classroom)}


def build(folder):
    return [
        blackboard().save(folder, "r32_blackboard"),
        projector_screen().save(folder, "r32_screen"),
        flash_card(False).save(folder, "r32_card_back"),
        flash_card(True).save(folder, "r32_card_face"),
    ]
