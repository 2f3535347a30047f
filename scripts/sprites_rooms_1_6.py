"""Puzzle objects of rooms 1 to 6: key and lock, shelf and its countable things, the pinned
note, the patience button, the bolt and its track, and the hiding places of room 6.

The drawer and the box come as a pair in one box, the covered picture and the uncovered one, so
that swapping the picture of a node never moves it.
"""

from svgkit import Svg


def ring_path(cx, cy, r):
    return "M%d %d A%d %d 0 1 0 %d %d A%d %d 0 1 0 %d %d Z" % (cx - r, cy, r, r, cx + r, cy, r, r, cx - r, cy)


# ---- room 1 ---------------------------------------------------------------------------------


def key():
    s = Svg(230, 110)
    s.poly([88, 42, 212, 42, 212, 82, 196, 82, 196, 62, 184, 62, 184, 90, 164, 90, 164, 62, 88, 62],
           fill="sun", stroke="ink", width=5)
    s.path(ring_path(54, 52, 42) + " " + ring_path(54, 52, 15), fill="sun", stroke="ink", width=5,
           extra='fill-rule="evenodd"')
    s.path("M24 40 A32 32 0 0 1 48 18", stroke="cream", width=7, opacity=0.7)
    s.path("M100 48 L200 48", stroke="cream", width=4, opacity=0.6)
    return s


def padlock(open_):
    s = Svg(220, 280)
    shackle = "M62 150 V60 A48 48 0 0 1 158 60 V92" if open_ else "M62 150 V96 A48 48 0 0 1 158 96 V150"
    s.path(shackle, stroke="ink", width=32)
    s.path(shackle, stroke="grey", width=20)
    s.path(shackle, stroke="cream", width=5, opacity=0.5)
    s.rect(20, 130, 180, 140, rx=28, fill="sun_dark", stroke="ink", width=6)
    s.rect(28, 137, 164, 104, rx=22, fill="sun")
    s.path("M44 160 L44 200", stroke="cream", width=8, opacity=0.6)
    s.circle(110, 188, 15, fill="ink")
    s.poly([103, 196, 117, 196, 121, 228, 99, 228], fill="ink")
    return s


def chain():
    """The chain the lock hangs on across the door; hidden once the lock opens."""
    s = Svg(440, 70)
    for i in range(7):
        x = 34 + i * 62
        if i % 2 == 0:
            s.ellipse(x, 35, 34, 18, stroke="ink", width=16)
            s.ellipse(x, 35, 34, 18, stroke="grey", width=8)
        else:
            s.rect(x - 30, 28, 60, 14, rx=7, fill="grey", stroke="ink", width=5)
    return s


# ---- room 2 ---------------------------------------------------------------------------------


def shelf():
    s = Svg(680, 150)
    for x in (110, 570):
        s.poly([x - 20, 60, x + 20, 60, x + 20, 140, x - 20, 80], fill="wood_dark", stroke="ink", width=5)
    s.rect(6, 30, 668, 36, rx=8, fill="wood", stroke="ink", width=5)
    s.path("M20 40 L660 40", stroke="caramel", width=5)
    return s


def book(face, dark):
    s = Svg(54, 150)
    s.rect(6, 6, 42, 138, rx=6, fill=face, stroke="ink", width=5)
    s.rect(6, 28, 42, 10, fill=dark)
    s.rect(6, 112, 42, 10, fill=dark)
    s.rect(18, 56, 18, 36, rx=4, fill="cream", opacity=0.8)
    return s


def cup():
    s = Svg(120, 100)
    s.path("M86 34 A20 20 0 0 1 86 74", stroke="ink", width=16)
    s.path("M86 34 A20 20 0 0 1 86 74", stroke="sky", width=7)
    s.path("M12 14 L94 14 L88 82 A12 12 0 0 1 76 94 L30 94 A12 12 0 0 1 18 82 Z", fill="sky", stroke="ink", width=5)
    s.ellipse(53, 16, 41, 8, fill="sky_dark", stroke="ink", width=4)
    s.path("M28 34 L32 76", stroke="cream", width=6, opacity=0.6)
    return s


def vase():
    s = Svg(100, 160)
    s.path("M36 8 L64 8 L62 34 C94 52 96 116 74 150 L26 150 C4 116 6 52 38 34 Z", fill="teal", stroke="ink", width=5)
    s.path("M20 96 C30 88 70 88 80 96", stroke="teal_dark", width=8)
    s.path("M28 64 C24 80 24 100 30 118", stroke="cream", width=6, opacity=0.6)
    return s


def candle():
    s = Svg(60, 150)
    s.path("M30 8 C42 24 40 40 30 44 C20 40 18 24 30 8 Z", fill="sun", stroke="ink", width=4)
    s.path("M30 22 C34 30 34 36 30 38 C26 36 26 30 30 22 Z", fill="light")
    s.line(30, 44, 30, 56, width=4)
    s.rect(12, 54, 36, 90, rx=6, fill="cream", stroke="ink", width=5)
    s.path("M20 60 L20 74", stroke="sand", width=6)
    return s


def jar():
    s = Svg(100, 120)
    s.rect(18, 6, 64, 20, rx=6, fill="coral", stroke="ink", width=5)
    s.rect(10, 24, 80, 90, rx=18, fill="sage", stroke="ink", width=5)
    s.rect(24, 50, 52, 34, rx=6, fill="cream", opacity=0.8)
    return s


# ---- room 3 ---------------------------------------------------------------------------------


def note():
    """A pinned paper card for a written clue."""
    s = Svg(520, 380)
    s.rect(20, 34, 480, 330, rx=10, fill="caramel", opacity=0.4)
    s.poly([14, 24, 500, 18, 506, 350, 20, 356], fill="paper", stroke="ink", width=5)
    s.poly([470, 356, 506, 320, 506, 350], fill="sand", stroke="ink", width=4)
    s.circle(260, 34, 16, fill="coral", stroke="ink", width=5)
    s.circle(255, 29, 5, fill="cream", opacity=0.7)
    return s


# ---- room 4 ---------------------------------------------------------------------------------


def big_button(pressed):
    s = Svg(340, 260)
    s.ellipse(170, 206, 150, 46, fill="grey_dark", stroke="ink", width=6)
    s.path("M20 190 L20 206 A150 46 0 0 0 320 206 L320 190", fill="grey_dark", stroke="ink", width=6)
    s.ellipse(170, 190, 150, 46, fill="grey", stroke="ink", width=6)
    top = 150 if pressed else 104
    s.path("M64 184 L64 %d A106 44 0 0 1 276 %d L276 184 A106 30 0 0 1 64 184 Z" % (top, top),
           fill="coral_dark", stroke="ink", width=6)
    s.ellipse(170, top, 106, 40, fill="coral", stroke="ink", width=6)
    if not pressed:
        s.path("M100 %d A70 22 0 0 1 170 %d" % (top - 4, top - 24), stroke="cream", width=9, opacity=0.6)
    return s


def hourglass():
    s = Svg(140, 220)
    s.rect(10, 8, 120, 22, rx=8, fill="wood", stroke="ink", width=5)
    s.rect(10, 190, 120, 22, rx=8, fill="wood", stroke="ink", width=5)
    s.path("M28 30 C28 80 62 96 62 110 C62 124 28 140 28 190 L112 190 C112 140 78 124 78 110 C78 96 112 80 112 30 Z",
           fill="cream", stroke="ink", width=5)
    s.path("M44 60 L96 60 C92 82 74 92 70 104 C66 92 48 82 44 60 Z", fill="sun")
    s.path("M70 112 L70 150", stroke="sun_dark", width=4)
    s.path("M36 186 C44 160 96 160 104 186 Z", fill="sun")
    return s


# ---- room 5 ---------------------------------------------------------------------------------


def screw_head(s, x, y, r=9):
    s.circle(x, y, r, fill="grey", stroke="ink", width=4)
    s.line(x - r * 0.6, y - r * 0.6, x + r * 0.6, y + r * 0.6, width=3)


def bolt_track():
    """The plate the bolt slides along; the handle's travel is 308 units (x -154..154)."""
    s = Svg(560, 130)
    s.rect(6, 16, 548, 98, rx=20, fill="grey", stroke="ink", width=5)
    s.rect(56, 52, 448, 26, rx=13, fill="grey_dark", stroke="ink", width=4)
    s.path("M30 30 L530 30", stroke="cream", width=5, opacity=0.5)
    for x in (30, 530):
        screw_head(s, x, 44)
        screw_head(s, x, 90)
    return s


def bolt_handle():
    s = Svg(130, 130)
    s.rect(8, 56, 114, 34, rx=14, fill="sun_dark", stroke="ink", width=5)
    s.rect(14, 60, 102, 16, rx=8, fill="sun")
    s.rect(54, 20, 22, 46, rx=8, fill="sun_dark", stroke="ink", width=5)
    s.circle(65, 22, 18, fill="sun", stroke="ink", width=5)
    s.circle(59, 16, 5, fill="cream", opacity=0.7)
    return s


def bolt_catch():
    """The keeper on the door frame that the bolt slides into."""
    s = Svg(110, 150)
    s.path("M14 10 L96 10 L96 140 L14 140 L14 112 L60 112 L60 38 L14 38 Z", fill="grey", stroke="ink", width=5)
    screw_head(s, 78, 26, 7)
    screw_head(s, 78, 124, 7)
    return s


# ---- room 6: the hiding places --------------------------------------------------------------


def drawer(opened):
    s = Svg(340, 340)
    s.rect(40, 300, 18, 34, fill="wood_dark", stroke="ink", width=4)
    s.rect(282, 300, 18, 34, fill="wood_dark", stroke="ink", width=4)
    s.rect(20, 90, 300, 216, rx=10, fill="wood", stroke="ink", width=5)
    s.rect(6, 70, 328, 30, rx=8, fill="wood_dark", stroke="ink", width=5)
    s.rect(46, 214, 248, 70, rx=8, fill="caramel", stroke="ink", width=4)
    s.circle(170, 249, 9, fill="sun", stroke="ink", width=4)
    if not opened:
        s.rect(46, 124, 248, 70, rx=8, fill="caramel", stroke="ink", width=4)
        s.circle(170, 159, 9, fill="sun", stroke="ink", width=4)
    else:
        # The drawer is pulled towards us: its dark inside shows above its front.
        s.rect(46, 124, 248, 70, rx=6, fill="ink", opacity=0.85)
        s.poly([34, 150, 306, 150, 318, 190, 22, 190], fill="wood_dark", stroke="ink", width=4)
        s.rect(22, 186, 296, 62, rx=8, fill="caramel", stroke="ink", width=5)
        s.circle(170, 217, 10, fill="sun", stroke="ink", width=4)
    return s


def box(opened):
    s = Svg(300, 260)
    s.rect(20, 110, 260, 140, rx=12, fill="wood", stroke="ink", width=5)
    s.rect(20, 160, 260, 14, fill="wood_dark")
    if not opened:
        s.rect(10, 80, 280, 44, rx=12, fill="wood_dark", stroke="ink", width=5)
        s.rect(130, 110, 40, 34, rx=6, fill="sun", stroke="ink", width=4)
    else:
        s.rect(36, 112, 228, 30, rx=6, fill="ink", opacity=0.8)
        s.poly([14, 100, 286, 100, 262, 10, 38, 10], fill="wood_dark", stroke="ink", width=5)
        s.poly([56, 28, 244, 28, 256, 86, 44, 86], fill="caramel", opacity=0.6)
        s.rect(130, 100, 40, 24, rx=6, fill="sun", stroke="ink", width=4)
    return s


def painting():
    s = Svg(320, 320)
    s.line(160, 10, 60, 90, width=4)
    s.line(160, 10, 260, 90, width=4)
    s.circle(160, 12, 8, fill="grey", stroke="ink", width=4)
    s.rect(30, 80, 260, 200, rx=8, fill="wood", stroke="ink", width=6)
    s.rect(54, 104, 212, 152, fill="sky")
    s.path("M54 256 L54 210 L110 160 L160 210 L200 176 L266 236 L266 256 Z", fill="sage", stroke="ink", width=4)
    s.circle(222, 138, 18, fill="sun", stroke="ink", width=4)
    return s


def paper_slip():
    """A scrap of paper a hidden digit is written on."""
    s = Svg(130, 150)
    s.poly([10, 12, 120, 8, 122, 108, 96, 140, 12, 142], fill="cream", stroke="ink", width=5)
    s.poly([122, 108, 96, 140, 98, 112], fill="sand", stroke="ink", width=4)
    return s


def build(folder):
    names = [
        key().save(folder, "key"),
        padlock(False).save(folder, "lock_closed"),
        padlock(True).save(folder, "lock_open"),
        chain().save(folder, "chain"),
        shelf().save(folder, "shelf"),
        book("coral", "coral_dark").save(folder, "book_coral"),
        book("teal", "teal_dark").save(folder, "book_teal"),
        book("sun", "sun_dark").save(folder, "book_sun"),
        book("plum", "plum_dark").save(folder, "book_plum"),
        cup().save(folder, "cup"),
        vase().save(folder, "vase"),
        candle().save(folder, "candle"),
        jar().save(folder, "jar"),
        note().save(folder, "note"),
        big_button(False).save(folder, "patience_button"),
        big_button(True).save(folder, "patience_button_down"),
        hourglass().save(folder, "hourglass"),
        bolt_track().save(folder, "bolt_track"),
        bolt_handle().save(folder, "bolt_handle"),
        bolt_catch().save(folder, "bolt_catch"),
        paper_slip().save(folder, "paper_slip"),
    ]
    for name, draw in (("drawer", drawer), ("box", box)):
        names.append(draw(False).save(folder, name))
        names.append(draw(True).save(folder, name + "_open"))
    names.append(painting().save(folder, "painting"))
    return names
