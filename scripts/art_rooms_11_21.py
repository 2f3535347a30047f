"""Pictures drawn for rooms 11 to 21 alone (written into content/sprites/objects/).

Run through scripts/make_sprites.py. Flat shapes from the shared palette, nothing that
SDL_image's rasteriser cannot draw (see svgkit).
"""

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
    return names
