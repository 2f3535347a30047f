"""Pictures drawn for rooms 11 to 21 alone (written into content/sprites/objects/).

Run through scripts/make_sprites.py. Flat shapes from the shared palette, nothing that
SDL_image's rasteriser cannot draw (see svgkit).
"""

import bg_pieces as p
from svgkit import Svg

# ---- seven-segment digits, drawn as bars (no text in the pictures) ------------------------------

# Segments of a digit: a top, b top right, c bottom right, d bottom, e bottom left, f top left,
# g middle.
SEGMENTS = {
    0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc",
    5: "afgcd", 6: "afgedc", 7: "abc", 8: "abcdefg", 9: "abcdfg",
}


def seven_segment(s, x, y, w, h, digit, parts="abcdefg", colour="ink", bar=14):
    """Draws `digit` in a w × h box at (x, y), only the segments listed in `parts`."""
    half = h / 2
    bars = {
        "a": (x, y, w, bar),
        "g": (x, y + half - bar / 2, w, bar),
        "d": (x, y + h - bar, w, bar),
        "f": (x, y + bar / 2, bar, half),
        "b": (x + w - bar, y + bar / 2, bar, half),
        "e": (x, y + half + 2 * bar, bar, half - 2.5 * bar),
        "c": (x + w - bar, y + half + 2 * bar, bar, half - 2.5 * bar),
    }
    for seg in SEGMENTS[digit]:
        if seg in parts:
            bx, by, bw, bh = bars[seg]
            s.rect(bx, by, bw, bh, rx=bar / 2, fill=colour)


# ---- room 11: the note torn across its digits ----------------------------------------------------

NOTE_W, NOTE_H = 300, 340
NOTE_CODE = (2, 5, 3, 4)
# The tear runs just under the digits' middle bars.
TEAR = [(16, 190), (50, 184), (84, 200), (118, 186), (152, 202), (186, 184), (220, 200), (254, 186), (284, 194)]


def _note_digits(s, parts):
    for i, d in enumerate(NOTE_CODE):
        seven_segment(s, 36 + i * 62, 96, 46, 160, d, parts=parts, bar=12)


def _tear_path():
    return " L".join("%d %d" % p for p in TEAR)


def note_top():
    """The half pinned on the wall: the top of the note and the top halves of the digits."""
    s = Svg(NOTE_W, NOTE_H)
    s.path("M16 24 L284 18 L284 184 L" + " L".join("%d %d" % p for p in reversed(TEAR)) + " Z",
           fill="paper", stroke="ink", width=5)
    s.rect(30, 52, 240, 6, rx=3, fill="sand")
    _note_digits(s, "abfg")
    s.circle(150, 34, 13, fill="coral", stroke="ink", width=4)
    return s


def note_bottom():
    """The half found on the tray: the bottom of the note and the digits' lower halves, in a
    box of its own (the note's lower 180 units)."""
    s = Svg(NOTE_W, NOTE_H - 150)

    def draw(g):
        g.path("M" + _tear_path() + " L286 322 L14 326 Z", fill="paper", stroke="ink", width=5)
        g.rect(30, 290, 240, 6, rx=3, fill="sand")
        _note_digits(g, "cde")

    return s.group("translate(0 -150)", draw)


def note_joined():
    """Both halves pinned together: the digits read whole across the tear."""
    s = Svg(NOTE_W, NOTE_H)
    s.path("M16 24 L284 18 L286 322 L14 326 Z", fill="paper", stroke="ink", width=5)
    s.path("M" + _tear_path(), stroke="grey_dark", width=4)
    s.rect(30, 52, 240, 6, rx=3, fill="sand")
    s.rect(30, 290, 240, 6, rx=3, fill="sand")
    _note_digits(s, "abcdefg")
    s.circle(150, 34, 13, fill="coral", stroke="ink", width=4)
    s.rect(120, 300, 60, 26, fill="sun", opacity=0.7)
    return s


def build(folder):
    names = []

    def save(svg, name):
        names.append(svg.save(folder, name))

    save(note_top(), "r11_note_top")
    save(note_bottom(), "r11_note_bottom")
    save(note_joined(), "r11_note_joined")
    save(crate(), "r12_crate")
    return names


# ---- room 12: the crate in front of the hollow bricks --------------------------------------------


def crate():
    """A tall wooden crate of planks, standing on the floor."""
    s = Svg(260, 320)
    s.rect(6, 6, 248, 308, rx=10, fill="caramel", stroke="ink", width=5)
    for y in (58, 112, 166, 220, 274):
        s.line(14, y, 246, y, stroke="wood", width=5)
    s.rect(6, 6, 34, 308, rx=8, fill="wood", stroke="ink", width=5)
    s.rect(220, 6, 34, 308, rx=8, fill="wood", stroke="ink", width=5)
    s.path("M40 290 L220 30", stroke="wood", width=22)
    s.path("M40 290 L220 30", stroke="ink", width=4)
    for x, y in ((23, 24), (237, 24), (23, 296), (237, 296)):
        s.circle(x, y, 5, fill="ink")
    return s


def sconce_in_draught(r, x, y):
    """A wall candle whose flame leans right, blown by air from low on the wall to its left."""
    r.rect(x - 14, y, 28, 120, r.calm("grey_dark", 0.3), rx=6)
    r.path("M%d %dc50 -10 90 -70 96 -110c-34 22 -80 50 -96 110z" % (x, y), r.calm("sun", 0.1))
    r.circle(x + 30, y - 40, 120, "light", opacity=0.18)


def stone_room(r):  # 12: the draught from behind the crate
    p.wall_bricks(r, bw=220, bh=120)
    p.floor_stone(r)
    sconce_in_draught(r, 140, 560)
    p.sconce(r, 940, 560)
    p.barrel(r, 950)


# Room number -> (wall colour, floor colour, furnishing), read by make_backgrounds.
BACKGROUNDS = {
    12: ("grey", "grey_dark", stone_room),
}
