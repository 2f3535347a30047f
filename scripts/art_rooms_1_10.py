"""Pictures of rooms 1 to 10: the backgrounds bg1 ... bg10 and the objects only these rooms use.

The backgrounds keep everything that reads as an object below the clue card (y 380 of the
picture and down) and clear of the keypad well; only walls, beams and cords run behind the top.
The shape marks (circle, triangle, square, star, diamond, hexagon) are white, so that a room tints them
to the colour it needs; they carry, next to a colour, the second cue a colour-blind player reads.
"""

import math

import bg_pieces as p
from bg_pieces import FLOOR_Y
import sprites_rooms_1_6
from svgkit import Svg, star_points

# ---- shape marks ------------------------------------------------------------------------------

SHAPES = ("circle", "triangle", "square", "star", "diamond", "hexagon")


def shape_mark(kind):
    """A white shape on a 100 x 100 box, with a dark rim so that it reads on any colour."""
    s = Svg(100, 100)
    st = dict(fill="white", stroke="grey_dark", width=4)
    if kind == "circle":
        s.circle(50, 50, 38, **st)
    elif kind == "triangle":
        s.poly([50, 8, 93, 86, 7, 86], **st)
    elif kind == "square":
        s.rect(14, 14, 72, 72, rx=6, **st)
    elif kind == "star":
        s.poly(star_points(50, 54, 46, 20), **st)
    elif kind == "diamond":
        s.poly([50, 4, 92, 50, 50, 96, 8, 50], **st)
    elif kind == "hexagon":
        s.poly([c for i in range(6) for c in (50 + 44 * math.cos(math.radians(60 * i)),
                                              50 + 44 * math.sin(math.radians(60 * i)))], **st)
    return s


# ---- room 1 -----------------------------------------------------------------------------------


def lock_open_with_key():
    """The padlock sprung open, the key that opened it still in its keyhole."""
    s = sprites_rooms_1_6.padlock(True)
    # The key's blade in the keyhole and its ring standing out in front of the lock.
    s.rect(102, 170, 16, 50, rx=4, fill="ink")
    s.circle(110, 226, 30, fill="sun", stroke="ink", width=5)
    s.circle(110, 226, 11, fill="sun_dark", stroke="ink", width=4)
    s.path("M92 214 A22 22 0 0 1 108 202", stroke="cream", width=5, opacity=0.7)
    return s


# ---- backgrounds ------------------------------------------------------------------------------


def entry_hall(r):  # 1: key and lock
    p.wall_stripes(r)
    p.wainscot(r)
    p.floor_planks(r)
    p.coat_rack(r, 160)
    p.picture(r, 820, 430, 180, 140, art="coral")
    p.plant(r, 930, pot="teal")


def study(r):  # 2: counting on the shelf (no shelves or rows of things here)
    p.wall_dots(r)
    p.floor_planks(r)
    p.floor_lamp(r, 130)
    p.armchair(r, 930, colour="teal")


def library(r):  # 3: the shapes' wheels
    p.wall_planks(r)
    p.floor_carpet(r, "plum")
    p.bookcase(r, 0, w=260, h=980)
    p.bookcase(r, 820, w=260, h=980)


def waiting_room(r):  # 4: patience
    p.wall_grid(r)
    p.floor_tiles(r)
    p.bench(r, 20, w=250)
    p.plant(r, 940, pot="sun")
    p.picture(r, 60, 420, 170, 220, art="sky")


def cellar(r):  # 5: the bolt
    p.wall_bricks(r)
    p.floor_stone(r)
    p.crate(r, 20, 220)
    p.crate(r, 60, 150, y=FLOOR_Y - 220)
    p.barrel(r, 940)
    p.sconce(r, 940, 620)


def living_room(r):  # 6: four hiding places (no rug, drawer or cushion here)
    p.wall_diamonds(r)
    p.floor_planks(r)
    p.floor_lamp(r, 120, "coral")
    p.window(r, 840, 440, 160, 200, curtains="sage")
    p.side_table(r, 940, top_item="lamp")


def gallery(r):  # 7: the painting's order (no paintings, nothing round behind the buttons)
    p.cornice(r)
    p.floor_checker(r)
    p.plant(r, 130, pot="grey", size=0.55)
    p.plant(r, 950, pot="grey", size=0.55)


def workshop_clocks(r):  # 8: clock faces (gears, never clocks)
    p.wall_planks(r, step=150)
    p.floor_planks(r)
    p.gear(r, 150, 900, 100, "sun_dark")
    p.gear(r, 250, 1040, 60, "teal")
    p.desk(r, 760, w=320)


def attic_lights(r):  # 9: the nine lights and their fuse
    p.beams(r)
    p.floor_planks(r, step=90)
    p.trunk(r, 20)
    p.crate(r, 880, 180)


def sunroom(r):  # 10: flower pots (none in the background)
    p.lattice(r)
    p.floor_tiles(r, 135)
    p.window(r, 50, 420, 190, 300, view="sky")
    p.window(r, 840, 420, 190, 300, view="sky")


# Room number -> (wall colour, floor colour, furnishing), read by make_backgrounds.
BACKGROUNDS = {
    1: ("sand", "caramel", entry_hall),
    2: ("sage", "wood", study),
    3: ("plum", "wood", library),
    4: ("sky", "grey", waiting_room),
    5: ("caramel", "grey", cellar),
    6: ("rose", "caramel", living_room),
    7: ("cream", "grey_dark", gallery),
    8: ("sun", "wood", workshop_clocks),
    9: ("grey", "caramel", attic_lights),
    10: ("sage", "sand", sunroom),
}


def build(folder):
    names = [shape_mark(k).save(folder, "shape_" + k) for k in SHAPES]
    names.append(lock_open_with_key().save(folder, "r1_lock_open_key"))
    return names

