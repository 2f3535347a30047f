"""Pictures of rooms 31 and 32: the birthday room's gift box, and the maths classroom's
blackboard, the projector screen rolled down over it and the flash cards pinned to the walls
(back and face, also the cards behind room 31's balloons); and both rooms' backgrounds.

Shapes and numbers are the rooms' own nodes (shape_<kind> marks, labels).
"""

import bg_pieces as p
from svgkit import Svg


def gift_box(opened):
    """The birthday present on the tray; opened, its lid leans on it and its inside is dark,
    for the pin that stands in it."""
    s = Svg(200, 200)
    if opened:
        # The box's back wall, seen inside, takes the place of the shut lid.
        s.rect(26, 58, 148, 40, rx=6, fill="sky_dark", stroke="ink", width=5)
        s.poly([150, 96, 196, 30, 196, 70, 168, 110], fill="sky_dark", stroke="ink", width=5)
    s.rect(26, 86, 148, 104, rx=10, fill="sky", stroke="ink", width=5)
    s.rect(88, 86, 24, 104, fill="sun", stroke="ink", width=4)
    if opened:
        s.rect(38, 92, 124, 26, rx=6, fill="ink", opacity=0.8)
    else:
        s.rect(16, 58, 168, 38, rx=8, fill="sky_dark", stroke="ink", width=5)
        s.rect(86, 58, 28, 38, fill="sun", stroke="ink", width=4)
        s.ellipse(100, 66, 22, 10, fill="sun", stroke="ink", width=4)
    return s


def party_room(r):  # 31: the birthday room; its balloons are puzzle objects
    p.wall_dots(r, step=100)
    p.floor_planks(r)
    p.bunting(r, 390, ("teal", "plum", "coral", "sun"))
    p.side_table(r, 150)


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


BACKGROUNDS = {31: ("sun", "caramel", party_room), 32: ("sage", "wood", classroom)}


def build(folder):
    return [
        gift_box(False).save(folder, "r31_gift"),
        gift_box(True).save(folder, "r31_gift_open"),
        blackboard().save(folder, "r32_blackboard"),
        projector_screen().save(folder, "r32_screen"),
        flash_card(False).save(folder, "r32_card_back"),
        flash_card(True).save(folder, "r32_card_face"),
    ]
