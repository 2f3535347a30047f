"""Pictures of rooms 22 to 32 that no other room uses."""

import math

from svgkit import Svg


# ---- room 25: the dust sheet over the grocer's board ---------------------------------------------


def dust_sheet():
    """An old sheet hung from one nail, falling in folds with a ragged hem."""
    s = Svg(420, 330)
    s.path("M210 14 C150 20 40 26 18 40 C10 120 14 220 24 300 L70 316 L120 304 L170 320 L220 306 "
           "L270 322 L320 306 L362 318 L400 300 C408 220 410 120 402 40 C380 26 270 20 210 14 Z",
           fill="grey", stroke="ink", width=5)
    for d in ("M210 22 C180 120 150 220 120 300", "M210 22 C230 120 260 220 270 310",
              "M210 22 C130 90 80 180 70 306", "M210 22 C300 100 350 200 362 310"):
        s.path(d, stroke="grey_dark", width=6, opacity=0.8)
    s.circle(210, 18, 12, fill="ink")
    return s


# ---- room 27: the birdcage, its padlock and the seed tin -------------------------------------------

CAGE_BARS = (66, 102, 140, 178, 214)


def _cage_frame(s, bars):
    s.circle(140, 18, 12, stroke="ink", width=6)
    s.path("M30 330 L30 150 A110 110 0 0 1 250 150 L250 330", stroke="ink", width=5, fill="sun",
           fill_opacity=0.12)
    for x in bars:
        top = 150 - int(math.sqrt(max(0, 110**2 - (x - 140) ** 2)))
        s.line(x, 330, x, top, stroke="sun_dark", width=5)
    s.rect(14, 320, 252, 40, rx=12, fill="sun", stroke="ink", width=5)
    s.rect(60, 250, 160, 10, rx=5, fill="wood", stroke="ink", width=3)


def _caged_bird(s):
    """The little bird on its perch, drawn behind the bars."""
    s.path("M78 214 L64 202 L66 228 Z", fill="sky_dark", stroke="ink", width=4)
    s.ellipse(128, 220, 50, 36, fill="sky", stroke="ink", width=5)
    s.circle(166, 192, 26, fill="sky", stroke="ink", width=5)
    s.poly([188, 188, 204, 195, 188, 202], fill="sun", stroke="ink", width=4)
    s.circle(172, 187, 5, fill="ink")
    s.path("M104 216 C120 198 146 206 142 230 C126 236 112 232 104 216 Z", fill="sky_dark",
           stroke="ink", width=4)


def _door_outline(s):
    s.rect(96, 170, 88, 150, rx=6, stroke="ink", width=5)


def cage(state):
    """state: "shut" (the bird inside; its padlock is a picture of its own) or "open" (empty, its
    door swung wide on the right)."""
    s = Svg(280, 380)
    if state == "open":
        _cage_frame(s, (66, 102, 214))
        s.rect(96, 170, 88, 150, rx=6, stroke="ink", width=3, opacity=0.5)
        # The door, seen edge-on as it swings out: its frame and bars, with the room behind.
        s.poly([250, 176, 274, 150, 274, 300, 250, 322], stroke="ink", width=5)
        for y in (190, 224, 258, 292):
            s.line(252, y, 272, y - 22, stroke="sun_dark", width=4)
        return s
    _caged_bird(s)
    _cage_frame(s, CAGE_BARS)
    _door_outline(s)
    s.rect(180, 238, 16, 26, rx=4, fill="grey_dark", stroke="ink", width=3)
    return s


def seed_tin():
    """A round tin of bird seed with a seed drawn on its label."""
    s = Svg(200, 170)
    s.ellipse(100, 150, 90, 16, fill="teal_dark", stroke="ink", width=5)
    s.rect(10, 40, 180, 110, fill="teal", stroke="ink", width=5)
    s.ellipse(100, 40, 90, 22, fill="teal_dark", stroke="ink", width=5)
    s.rect(50, 70, 100, 56, rx=10, fill="cream", stroke="ink", width=4)
    for x, y, a in ((80, 98, -30), (100, 92, 10), (120, 100, 40)):
        s.ellipse(x, y, 9, 14, fill="sun_dark", stroke="ink", width=3,
                  extra='transform="rotate(%d %d %d)"' % (a, x, y))
    return s


def seeds_open():
    """The open seed tin from above: a bed of seeds."""
    s = Svg(420, 420)
    s.circle(210, 210, 200, fill="teal_dark", stroke="ink", width=8)
    s.circle(210, 210, 170, fill="caramel", stroke="ink", width=6)
    for i in range(38):
        a = i * 2.4
        r = 14 + 148 * math.sqrt(i / 38)
        x, y = 210 + r * math.cos(a), 210 + r * math.sin(a)
        s.ellipse(x, y, 8, 13, fill="sun" if i % 3 else "sun_dark", stroke="ink", width=2,
                  extra='transform="rotate(%d %d %d)"' % (i * 37 % 180, x, y))
    return s


# ---- room 28: the doorway by day and in the dark ---------------------------------------------------


def doorway_light(dark):
    """Laid over the door part (400 x 600). By day only the threshold's soft shadow; in the dark
    the doorway takes the night's blue, dimmed like the room, still to be made out."""
    s = Svg(400, 600)
    if dark:
        s.rect(0, 0, 400, 600, rx=18, fill="#262a4a", opacity=0.72)
    s.rect(24, 586, 352, 12, rx=6, fill="ink", opacity=0.2)
    return s


# ---- room 30: the bathroom's wall cabinet ------------------------------------------------------


def wall_cabinet(opened):
    """A mirrored cabinet hung over the bath. Open, its door swings to the left and the inside
    shows a middle shelf: the glass stands on it, in the upper half (44..396 x 56..270)."""
    s = Svg(440, 540)
    s.rect(20, 20, 400, 500, rx=12, fill="wood", stroke="ink", width=6)
    s.rect(4, 6, 432, 30, rx=8, fill="wood_dark", stroke="ink", width=5)
    if not opened:
        s.rect(44, 56, 352, 440, rx=10, fill="sky", stroke="ink", width=5)
        s.path("M90 120 L170 80 M90 200 L250 110 M260 440 L350 390", stroke="white", width=10,
               opacity=0.7)
        s.rect(360, 250, 18, 60, rx=8, fill="sun", stroke="ink", width=4)
        return s
    s.rect(44, 56, 352, 440, rx=8, fill="wood_dark", stroke="ink", width=5)
    s.rect(44, 270, 352, 16, fill="wood", stroke="ink", width=4)
    s.poly([44, 56, 6, 30, 6, 530, 44, 496], fill="sky", stroke="ink", width=5)
    s.path("M16 120 L34 100 M16 200 L34 170", stroke="white", width=6, opacity=0.7)
    return s


# Picture name -> the function that draws it.
PICTURES = {
    "r25_dust_sheet": dust_sheet,
    "r27_cage_shut": lambda: cage("shut"),
    "r27_cage_open": lambda: cage("open"),
    "r27_seed_tin": seed_tin,
    "r27_seeds_open": seeds_open,
    "r28_doorway_lit": lambda: doorway_light(False),
    "r28_doorway_dark": lambda: doorway_light(True),
    "r30_cabinet": lambda: wall_cabinet(False),
    "r30_cabinet_open": lambda: wall_cabinet(True),
}


def build(folder):
    return [draw().save(folder, name) for name, draw in PICTURES.items()]
