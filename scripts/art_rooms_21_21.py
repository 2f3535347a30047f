"""Pictures of room 21, grandma's kitchen: her spice jars, the spoon her recipe counts in, the
recipe book on the chest, and the kitchen itself (the window below the clue card).

The recipe opens where it lies (an animated reveal); the jars carry a shape_<kind> mark on
their labels, placed by the room.
"""

import art_rooms_1_10
import bg_pieces as p
from svgkit import Svg


def spice_jar():
    """A glass jar with a cork lid and a cream label for a shape mark."""
    s = Svg(80, 120)
    s.rect(16, 6, 48, 20, rx=6, fill="caramel", stroke="ink", width=4)
    s.rect(8, 24, 64, 90, rx=14, fill="#e8f1f4", stroke="ink", width=5)
    s.rect(14, 72, 52, 36, rx=8, fill="coral_dark", opacity=0.55)
    s.rect(14, 40, 52, 40, rx=6, fill="cream", stroke="ink", width=3)
    s.line(18, 30, 18, 62, stroke="white", width=5, opacity=0.8)
    return s


def draw_spoon(s, x, y):
    """A wooden measuring spoon of 90 x 44 with its top left at (x, y)."""
    s.rect(x + 34, y + 18, 52, 10, rx=5, fill="caramel", stroke="ink", width=4)
    s.ellipse(x + 22, y + 22, 18, 14, fill="wood", stroke="ink", width=4)
    s.ellipse(x + 20, y + 20, 8, 5, fill="caramel")


def spoon():
    """The spoon the recipe counts in (the hint's picture)."""
    s = Svg(90, 44)
    draw_spoon(s, 0, 0)
    return s


# The recipe as grandma wrote it: each spice by the shape on its jar, and the spoon it takes, by
# size from 1 (the smallest) to 4. The drawer of the chest holds the four spoons with their tags.
RECIPE = (("circle", 1), ("square", 3), ("triangle", 4), ("star", 2))


def recipe_open():
    """The recipe book opened on the chest: one line per spice, its shape and its spoon, the
    spoons half as long again from one size to the next so that they rank at a glance."""
    s = Svg(320, 270)
    s.rect(6, 6, 308, 258, rx=16, fill="sage_dark", stroke="ink", width=5)
    s.rect(18, 16, 284, 238, rx=10, fill="paper", stroke="ink", width=4)
    for row, (kind, size) in enumerate(RECIPE):
        y = 24 + row * 57
        s.group("translate(26 %d) scale(0.46)" % (y + 2), lambda g, kind=kind: art_rooms_1_10.draw_shape(
            g, kind, fill="wood_dark", rim="ink"))
        scale = 0.34 * 1.53 ** (size - 1)
        s.group("translate(92 %d) scale(%.2f)" % (y + 26 - 22 * scale, scale), lambda g: draw_spoon(g, 0, 0))
        if row < len(RECIPE) - 1:
            s.line(30, y + 53, 290, y + 53, stroke="sand", width=3)
    return s


def recipe_book():
    """Grandma's recipe book lying shut, a spoon and a pot on its cover."""
    s = art_rooms_1_10.closed_book("sage", "sage_dark")
    s.path("M80 56 H144 L138 88 A8 8 0 0 1 130 94 H94 A8 8 0 0 1 86 88 Z", fill="cream", stroke="ink", width=4)
    s.line(74, 56, 150, 56, stroke="ink", width=5)
    s.path("M104 48 Q112 30 120 48", stroke="cream", width=4)
    return s


def kitchen(r):  # 21: grandma's kitchen; the cupboard and the chest are puzzle objects
    p.wall_tiles(r, 100, top=700, bottom=p.FLOOR_Y - 420)
    p.floor_checker(r)
    p.counter(r, colour="coral")
    p.window(r, 380, 410, 190, 180, curtains="sun")


BACKGROUNDS = {21: ("sun", "coral_dark", kitchen)}


def build(folder):
    return [
        spice_jar().save(folder, "r21_spice_jar"),
        spoon().save(folder, "r21_spoon"),
        recipe_open().save(folder, "r21_recipe_open"),
        recipe_book().save(folder, "r21_recipe_book"),
    ]
