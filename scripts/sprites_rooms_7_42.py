"""Puzzle objects of rooms 7 to 42: buttons, clock faces and dials, lights and switches, the
vent and its screws, torch, magnifier and stamps, map, tapestry symbols, cards, bird and window,
light switch, photo frame, glass and tap, balloons and pin, bonsai, jugs and the clock tower.

Things that turn (clock hands, dial pointers) are drawn in the same square box as the face
they sit on, pointing straight up, so rotating the node about its centre turns them correctly.
"""

import math

from svgkit import Svg, num, star_points
from sprites_rooms_1_6 import screw_head


def polar(cx, cy, r, deg):
    """The point at `deg` degrees clockwise from twelve o'clock."""
    a = math.radians(deg - 90)
    return cx + r * math.cos(a), cy + r * math.sin(a)


# ---- room 7: coloured buttons and the painting of their order --------------------------------


def wall_button(face, lip):
    s = Svg(150, 150)
    s.circle(75, 75, 68, fill="grey", stroke="ink", width=5)
    s.circle(75, 80, 48, fill=lip, stroke="ink", width=5)
    s.circle(75, 72, 48, fill=face, stroke="ink", width=5)
    s.path("M48 60 A30 30 0 0 1 70 40", stroke="cream", width=7, opacity=0.6)
    return s


def canvas_frame():
    """An empty painting; the room lays coloured paint dots on it in the order to press."""
    s = Svg(460, 340)
    s.rect(6, 6, 448, 328, rx=10, fill="wood", stroke="ink", width=6)
    s.rect(34, 34, 392, 272, fill="paper", stroke="ink", width=4)
    s.path("M34 306 L140 230 L220 270 L320 200 L426 260 L426 306 Z", fill="sand")
    return s


# ---- clock faces, dials, knobs ------------------------------------------------------------------


def clock_face():
    s = Svg(240, 240)
    s.circle(120, 120, 112, fill="wood", stroke="ink", width=6)
    s.circle(120, 120, 94, fill="cream", stroke="ink", width=4)
    for h in range(12):
        x0, y0 = polar(120, 120, 82 if h % 3 else 72, h * 30)
        x1, y1 = polar(120, 120, 88, h * 30)
        s.line(x0, y0, x1, y1, width=8 if h % 3 == 0 else 5)
    return s


def clock_hand(length, width, colour):
    s = Svg(240, 240)
    s.path("M%s 120 L120 %s L%s 120 L120 138 Z" % (num(120 - width), num(120 - length), num(120 + width)),
           fill=colour, stroke="ink", width=4)
    s.circle(120, 120, 10, fill="sun", stroke="ink", width=4)
    return s


def dial_face():
    """A dial with six stops, one a tap: a dot at each, a larger one at the top."""
    s = Svg(260, 260)
    s.circle(130, 130, 122, fill="grey", stroke="ink", width=6)
    s.circle(130, 130, 102, fill="paper", stroke="ink", width=4)
    for k in range(6):
        x, y = polar(130, 130, 86, k * 60)
        s.circle(x, y, 9 if k == 0 else 6, fill="ink")
    return s


def dial_knob():
    s = Svg(260, 260)
    s.circle(130, 138, 64, fill="coral_dark", stroke="ink", width=5)
    s.circle(130, 130, 64, fill="coral", stroke="ink", width=5)
    s.rect(122, 58, 16, 60, rx=8, fill="ink")
    s.path("M92 108 A44 44 0 0 1 118 88", stroke="cream", width=7, opacity=0.5)
    return s


# ---- lights, tiles, switches ----------------------------------------------------------------


def lamp(on):
    s = Svg(200, 260)
    if on:
        s.circle(100, 96, 92, fill="light", opacity=0.6)
    s.path("M60 150 C20 120 30 30 100 24 C170 30 180 120 140 150 Z", fill="light" if on else "grey",
           stroke="ink", width=5)
    if on:
        s.path("M78 70 C78 50 92 42 104 42", stroke="white", width=8, opacity=0.8)
    else:
        s.path("M78 70 C78 50 92 42 104 42", stroke="cream", width=8, opacity=0.5)
    s.path("M84 150 L84 118 L100 132 L116 118 L116 150", stroke="ink", width=4)
    s.rect(66, 150, 68, 24, rx=6, fill="grey_dark", stroke="ink", width=5)
    s.rect(72, 174, 56, 18, rx=6, fill="grey_dark", stroke="ink", width=5)
    s.rect(40, 206, 120, 44, rx=14, fill="wood", stroke="ink", width=5)
    s.rect(94, 190, 12, 18, fill="wood_dark", stroke="ink", width=3)
    return s


def light_tile(on):
    s = Svg(170, 170)
    s.rect(6, 14, 158, 150, rx=26, fill="sun_dark" if on else "grey_deep", stroke="ink", width=5)
    s.rect(6, 6, 158, 150, rx=26, fill="sun" if on else "grey_dark", stroke="ink", width=5)
    if on:
        s.rect(26, 26, 118, 110, rx=18, fill="light")
        s.path("M40 48 L70 48", stroke="white", width=8, opacity=0.8)
    else:
        s.rect(26, 26, 118, 110, rx=18, fill="grey", opacity=0.5)
    return s


def window_frame():
    """A 3 x 3 window whose panes are left open so lit or dark panes can sit behind it."""
    s = Svg(440, 500)
    outer = "M0 0 H440 V500 H0 Z"
    holes = []
    for r in range(3):
        for c in range(3):
            x, y = 30 + c * 134, 30 + r * 150
            holes.append("M%d %d h112 v128 h-112 Z" % (x, y))
    s.path(outer + " " + " ".join(holes), fill="cream", stroke="ink", width=5, extra='fill-rule="evenodd"')
    s.rect(-4, 480, 448, 20, fill="sand", stroke="ink", width=4)
    return s


def light_switch(on):
    s = Svg(140, 200)
    s.rect(8, 8, 124, 184, rx=20, fill="cream", stroke="ink", width=5)
    s.rect(40, 40, 60, 120, rx=12, fill="sand", stroke="ink", width=4)
    if on:
        s.rect(44, 44, 52, 60, rx=10, fill="white", stroke="ink", width=4)
    else:
        s.rect(44, 96, 52, 60, rx=10, fill="white", stroke="ink", width=4)
    screw_head(s, 70, 24, 6)
    screw_head(s, 70, 176, 6)
    return s


# ---- room 19: vent and screws --------------------------------------------------------------


def vent(opened):
    s = Svg(420, 320)
    if opened:
        s.rect(30, 30, 360, 260, rx=12, fill="ink", opacity=0.9)
        s.rect(50, 50, 320, 220, rx=8, fill="grey_deep", opacity=0.6)
        s.poly([30, 30, 390, 30, 350, 70, 70, 70], fill="grey_dark", opacity=0.8)
        return s
    s.rect(8, 8, 404, 304, rx=18, fill="grey", stroke="ink", width=6)
    for k in range(6):
        y = 70 + k * 34
        s.rect(70, y, 280, 16, rx=8, fill="grey_deep", stroke="ink", width=3)
    for x, y in ((38, 38), (382, 38), (38, 282), (382, 282)):
        s.circle(x, y, 12, fill="grey_dark", stroke="ink", width=3)
    return s


# ---- room 20: torch --------------------------------------------------------------------------


def torch():
    s = Svg(240, 100)
    s.rect(10, 30, 150, 44, rx=14, fill="teal", stroke="ink", width=5)
    s.path("M160 24 L214 10 L214 94 L160 80 Z", fill="teal_dark", stroke="ink", width=5)
    s.rect(214, 14, 16, 76, rx=6, fill="light", stroke="ink", width=4)
    s.rect(70, 22, 34, 14, rx=5, fill="coral", stroke="ink", width=4)
    s.path("M24 42 L140 42", stroke="cream", width=5, opacity=0.5)
    return s


def torch_beam():
    s = Svg(360, 360)
    s.circle(180, 180, 176, fill="light", opacity=0.25)
    s.circle(180, 180, 140, fill="light", opacity=0.35)
    s.circle(180, 180, 100, fill="light", opacity=0.45)
    return s


# ---- room 21: cupboard ------------------------------------------------------------------------


def cupboard(opened):
    s = Svg(440, 540)
    s.rect(20, 20, 400, 500, rx=12, fill="wood", stroke="ink", width=6)
    s.rect(4, 6, 432, 30, rx=8, fill="wood_dark", stroke="ink", width=5)
    if not opened:
        for x in (44, 226):
            s.rect(x, 56, 170, 440, rx=10, fill="caramel", stroke="ink", width=5)
            s.rect(x + 20, 80, 130, 392, rx=8, stroke="wood", width=5)
        s.circle(196, 276, 10, fill="sun", stroke="ink", width=4)
        s.circle(244, 276, 10, fill="sun", stroke="ink", width=4)
    else:
        s.rect(44, 56, 352, 440, rx=8, fill="wood_dark", stroke="ink", width=5)
        s.rect(44, 270, 352, 16, fill="wood", stroke="ink", width=4)
        s.poly([44, 56, 8, 30, 8, 530, 44, 496], fill="caramel", stroke="ink", width=5)
        s.poly([396, 56, 432, 30, 432, 530, 396, 496], fill="caramel", stroke="ink", width=5)
    return s


# ---- room 22: magnifier and stamps -----------------------------------------------------------


def magnifier():
    s = Svg(240, 320)
    s.path("M150 170 L214 290", stroke="ink", width=40)
    s.path("M150 170 L214 290", stroke="wood", width=28)
    s.circle(100, 100, 88, fill="sky", fill_opacity=0.35, stroke="ink", width=6)
    s.circle(100, 100, 76, stroke="sun", width=14)
    s.circle(100, 100, 88, stroke="ink", width=4)
    s.circle(100, 100, 64, stroke="ink", width=4)
    s.path("M54 80 A50 50 0 0 1 82 50", stroke="white", width=10, opacity=0.8)
    return s


def stamp(face, dark):
    s = Svg(160, 190)
    s.rect(10, 10, 140, 170, fill="cream", stroke="ink", width=4)
    # White dots along the edge read as the stamp's perforated border.
    holes = []
    for k in range(1, 7):
        holes.append("M%d 10 a6 6 0 1 0 0.1 0z" % (10 + k * 20))
        holes.append("M%d 180 a6 6 0 1 0 0.1 0z" % (10 + k * 20))
    for k in range(1, 8):
        holes.append("M10 %d a6 6 0 1 0 0.1 0z" % (10 + k * 21))
        holes.append("M150 %d a6 6 0 1 0 0.1 0z" % (10 + k * 21))
    s.path(" ".join(holes), fill="white")
    s.rect(28, 28, 104, 134, fill=face)
    s.path("M28 162 L28 120 L64 88 L96 120 L132 96 L132 162 Z", fill=dark)
    s.circle(100, 58, 14, fill="cream", opacity=0.8)
    return s


# ---- room 23: map --------------------------------------------------------------------------


def treasure_map():
    s = Svg(540, 400)
    s.poly([14, 20, 180, 10, 360, 24, 526, 12, 520, 384, 350, 372, 190, 390, 20, 378], fill="paper", stroke="ink",
           width=5)
    s.path("M180 10 L190 390 M360 24 L350 372", stroke="sand", width=4)
    s.path("M60 110 C90 60 170 70 200 110 C230 150 190 210 140 200 C90 196 40 160 60 110 Z", fill="sage",
           stroke="sage_dark", width=4)
    s.path("M300 220 C330 180 430 180 460 230 C480 280 420 330 360 320 C310 310 280 260 300 220 Z", fill="sage",
           stroke="sage_dark", width=4)
    s.path("M150 150 C220 190 260 230 380 260", stroke="coral_dark", width=5,
           extra='stroke-dasharray="14 12"')
    s.path("M368 246 L392 274 M392 246 L368 274", stroke="coral_dark", width=7)
    return s


# ---- room 24: tapestry and symbols --------------------------------------------------------------


def tapestry():
    s = Svg(480, 640)
    s.rect(10, 10, 460, 24, rx=12, fill="wood_dark", stroke="ink", width=5)
    s.path("M30 34 H450 V590 L400 620 L350 590 L300 620 L240 590 L180 620 L130 590 L80 620 L30 590 Z",
           fill="plum", stroke="ink", width=5)
    s.path("M56 60 H424 V566 L400 580 L350 560 L300 580 L240 560 L180 580 L130 560 L80 580 L56 566 Z",
           stroke="sun", width=6)
    return s


def symbol(kind):
    s = Svg(130, 130)
    s.circle(65, 65, 60, fill="cream", stroke="ink", width=5)
    if kind == "sun":
        for k in range(8):
            x0, y0 = polar(65, 65, 30, k * 45)
            x1, y1 = polar(65, 65, 46, k * 45)
            s.line(x0, y0, x1, y1, stroke="sun_dark", width=8)
        s.circle(65, 65, 22, fill="sun", stroke="ink", width=4)
    elif kind == "moon":
        s.path("M78 24 A42 42 0 1 0 100 92 A34 34 0 1 1 78 24 Z", fill="sky_dark", stroke="ink", width=4)
    elif kind == "star":
        s.poly(star_points(65, 68, 44, 19), fill="coral", stroke="ink", width=4)
    else:  # leaf
        s.path("M30 100 C30 50 60 26 104 26 C104 72 80 100 30 100 Z", fill="sage", stroke="ink", width=4)
        s.path("M34 96 L86 44", stroke="sage_dark", width=5)
    return s


# ---- room 26: cards --------------------------------------------------------------------------


def card(front):
    s = Svg(170, 230)
    s.rect(8, 8, 154, 214, rx=18, fill="cream" if front else "teal", stroke="ink", width=5)
    if front:
        s.rect(22, 22, 126, 186, rx=12, stroke="sand", width=4)
    else:
        s.rect(22, 22, 126, 186, rx=12, stroke="cream", width=5)
        s.poly([85, 62, 120, 115, 85, 168, 50, 115], fill="teal_dark", stroke="cream", width=5)
    return s


# ---- room 27: bird, cage and window ---------------------------------------------------------------


def bird():
    s = Svg(180, 140)
    s.path("M20 70 L4 56 L6 86 Z", fill="sky_dark", stroke="ink", width=4)
    s.ellipse(80, 80, 62, 46, fill="sky", stroke="ink", width=5)
    s.circle(128, 50, 32, fill="sky", stroke="ink", width=5)
    s.poly([156, 46, 176, 54, 156, 62], fill="sun", stroke="ink", width=4)
    s.circle(136, 44, 6, fill="ink")
    s.path("M50 74 C70 50 104 60 100 92 C80 100 60 94 50 74 Z", fill="sky_dark", stroke="ink", width=4)
    s.path("M72 124 L68 136 M92 124 L96 136", stroke="ink", width=5)
    return s


def window(opened):
    s = Svg(400, 480)
    s.rect(10, 10, 380, 440, rx=10, fill="cream", stroke="ink", width=6)
    s.rect(40, 40, 320, 380, fill="sky", stroke="ink", width=4)
    s.path("M40 420 L40 340 Q140 300 200 340 Q280 380 360 330 L360 420 Z", fill="sage")
    s.circle(290, 110, 30, fill="sun", opacity=0.9)
    if not opened:
        s.rect(192, 40, 16, 380, fill="cream", stroke="ink", width=4)
        s.rect(40, 222, 320, 16, fill="cream", stroke="ink", width=4)
        s.path("M70 180 L140 90 M250 390 L320 300", stroke="white", width=10, opacity=0.6)
    else:
        s.poly([40, 40, 110, 70, 110, 390, 40, 420], fill="cream", stroke="ink", width=5)
        s.poly([360, 40, 290, 70, 290, 390, 360, 420], fill="cream", stroke="ink", width=5)
    s.rect(0, 440, 400, 30, rx=8, fill="sand", stroke="ink", width=5)
    return s


# ---- room 29: photo frame ------------------------------------------------------------------


def photo_frame_back():
    s = Svg(320, 380)
    s.rect(20, 20, 280, 340, rx=10, fill="caramel", stroke="ink", width=6)
    s.rect(50, 50, 220, 280, rx=6, fill="sand", stroke="ink", width=4)
    s.poly([140, 120, 180, 120, 200, 360, 120, 360], fill="wood", stroke="ink", width=4)
    for x, y in ((60, 60), (260, 60), (60, 320), (260, 320)):
        s.rect(x - 10, y - 6, 20, 12, rx=3, fill="grey", stroke="ink", width=3)
    return s


# ---- room 30: glass and tap ---------------------------------------------------------------


def glass(full):
    s = Svg(120, 170)
    if full:
        s.path("M18 40 L102 40 L94 154 A10 10 0 0 1 84 162 L36 162 A10 10 0 0 1 26 154 Z", fill="sky")
        s.ellipse(60, 40, 42, 8, fill="sky_dark", opacity=0.6)
    s.path("M12 10 L108 10 L96 156 A10 10 0 0 1 86 164 L34 164 A10 10 0 0 1 24 156 Z", fill="white",
           fill_opacity=0.25, stroke="ink", width=5)
    s.path("M30 30 L38 140", stroke="white", width=7, opacity=0.8)
    return s


def tap():
    s = Svg(280, 210)
    s.rect(8, 70, 40, 90, rx=10, fill="grey", stroke="ink", width=5)
    s.path("M48 96 L200 96 A40 40 0 0 1 240 136 L240 170 L206 170 L206 140 A12 12 0 0 0 194 128 L48 128 Z",
           fill="grey", stroke="ink", width=5)
    s.rect(198, 166, 50, 20, rx=6, fill="grey_dark", stroke="ink", width=4)
    s.rect(110, 50, 20, 46, fill="grey_dark", stroke="ink", width=4)
    s.rect(70, 30, 100, 26, rx=13, fill="coral", stroke="ink", width=5)
    s.path("M60 108 L180 108", stroke="cream", width=6, opacity=0.6)
    return s


def water_stream():
    s = Svg(50, 320)
    s.path("M10 0 L40 0 C38 100 42 200 38 300 A13 13 0 0 1 12 300 C8 200 12 100 10 0 Z", fill="sky", opacity=0.85)
    s.path("M20 20 L20 280", stroke="white", width=5, opacity=0.7)
    return s


# ---- room 31: balloons and pin ------------------------------------------------------------------


def balloon(face, dark):
    s = Svg(150, 280)
    s.path("M75 186 C70 210 84 230 72 250 C64 262 76 270 74 278", stroke="ink", width=3)
    s.path("M75 8 C120 8 142 48 140 88 C138 132 104 172 75 178 C46 172 12 132 10 88 C8 48 30 8 75 8 Z",
           fill=face, stroke="ink", width=5)
    s.poly([66, 176, 84, 176, 88, 192, 62, 192], fill=dark, stroke="ink", width=4)
    s.path("M36 70 C38 48 50 34 66 30", stroke="cream", width=9, opacity=0.6)
    return s


def pin():
    s = Svg(80, 200)
    s.line(40, 70, 40, 192, stroke="ink", width=9)
    s.line(40, 70, 40, 190, stroke="grey", width=4)
    s.circle(40, 42, 32, fill="coral", stroke="ink", width=5)
    s.circle(30, 32, 8, fill="cream", opacity=0.7)
    return s


# ---- room 33: mirror -----------------------------------------------------------------------


def mirror():
    s = Svg(380, 460)
    s.ellipse(190, 230, 180, 220, fill="sun_dark", stroke="ink", width=6)
    s.ellipse(190, 230, 150, 190, fill="sky", stroke="ink", width=4)
    s.path("M100 150 L170 80 M110 220 L220 110", stroke="white", width=12, opacity=0.6)
    return s


# ---- room 35: bonsai -------------------------------------------------------------------------


def bonsai():
    s = Svg(440, 400)
    s.path("M210 300 C200 250 170 230 130 210 M210 300 C220 240 260 220 300 200 M212 300 C214 240 210 190 220 150",
           stroke="wood_dark", width=22)
    for x, y, rx, ry in ((120, 190, 90, 52), (310, 180, 96, 56), (220, 120, 110, 64)):
        s.ellipse(x, y, rx, ry, fill="sage", stroke="ink", width=5)
        s.path("M%d %d A%d %d 0 0 1 %d %d" % (x - rx * 0.6, y - ry * 0.2, rx * 0.7, ry * 0.7, x, y - ry * 0.7),
               stroke="cream", width=7, opacity=0.4)
    s.rect(100, 300, 240, 30, rx=8, fill="coral_dark", stroke="ink", width=5)
    s.path("M116 330 L324 330 L304 386 L136 386 Z", fill="coral", stroke="ink", width=5)
    return s


def leaf():
    s = Svg(80, 60)
    s.path("M6 54 C6 24 30 6 74 6 C72 40 46 56 6 54 Z", fill="sage", stroke="ink", width=4)
    s.path("M10 50 L56 18", stroke="sage_dark", width=4)
    return s


def scissors():
    s = Svg(200, 120)
    s.path("M80 60 L192 20 M80 60 L192 100", stroke="ink", width=14)
    s.path("M80 60 L190 22 M80 60 L190 98", stroke="grey", width=7)
    for y in (32, 88):
        s.circle(40, y, 24, stroke="ink", width=15)
        s.circle(40, y, 24, stroke="coral", width=8)
    s.circle(84, 60, 6, fill="ink")
    return s


# ---- room 36: jugs -------------------------------------------------------------------------


def jug(height, colour, dark):
    w = 150
    s = Svg(w + 70, height + 20)
    top, bottom = 20, height
    s.path("M%d %d C%d %d %d %d %d %d" % (w - 6, top + 30, w + 60, top + 30, w + 60, bottom - 60, w - 10, bottom - 50),
           stroke="ink", width=18)
    s.path("M%d %d C%d %d %d %d %d %d" % (w - 6, top + 30, w + 60, top + 30, w + 60, bottom - 60, w - 10, bottom - 50),
           stroke=colour, width=9)
    s.path("M20 %d L%d %d L%d %d A14 14 0 0 1 %d %d L30 %d A14 14 0 0 1 16 %d Z"
           % (top, w, top, w - 4, bottom - 14, w - 18, bottom, bottom, bottom - 14),
           fill=colour, stroke="ink", width=5)
    s.poly([10, top - 8, 40, top - 8, 40, top + 16, 14, top + 16], fill=dark, stroke="ink", width=4)
    s.rect(40, top + 40, 70, 70, rx=35, fill="cream", stroke="ink", width=4)
    return s


def measuring_jug():
    """The goal jug: clear glass with a mark at the level to reach."""
    s = Svg(220, 300)
    s.path("M30 20 L180 20 L172 270 A14 14 0 0 1 158 284 L52 284 A14 14 0 0 1 38 270 Z", fill="white",
           fill_opacity=0.3, stroke="ink", width=5)
    s.poly([20, 10, 48, 10, 48, 34, 24, 34], fill="sky", stroke="ink", width=4)
    s.path("M180 60 C220 60 220 180 176 180", stroke="ink", width=10)
    for k in range(1, 6):
        y = 284 - k * 44
        s.line(130, y, 170, y, stroke="sky_dark", width=5)
    s.line(46, 152, 170, 152, stroke="coral", width=6)
    return s


def drain():
    s = Svg(220, 80)
    s.ellipse(110, 40, 104, 34, fill="grey", stroke="ink", width=5)
    s.ellipse(110, 40, 80, 22, fill="grey_deep", stroke="ink", width=4)
    s.path("M60 40 L160 40 M80 26 L80 54 M110 20 L110 60 M140 26 L140 54", stroke="grey", width=5)
    return s


# ---- room 37: clock tower -------------------------------------------------------------------


def clock_tower():
    s = Svg(380, 920)
    s.poly([190, 8, 300, 170, 80, 170], fill="coral_dark", stroke="ink", width=6)
    s.rect(60, 170, 260, 40, rx=6, fill="sand", stroke="ink", width=5)
    s.rect(80, 210, 220, 700, fill="sand", stroke="ink", width=6)
    s.circle(190, 330, 90, fill="wood", stroke="ink", width=6)
    s.circle(190, 330, 74, fill="cream", stroke="ink", width=4)
    for k in range(12):
        x0, y0 = polar(190, 330, 60, k * 30)
        x1, y1 = polar(190, 330, 68, k * 30)
        s.line(x0, y0, x1, y1, width=5)
    s.line(190, 330, 190, 280, width=8)
    s.line(190, 330, 226, 350, width=8)
    s.circle(190, 330, 8, fill="sun", stroke="ink", width=3)
    # A blank plaque for the year, and windows down the tower.
    s.rect(110, 460, 160, 80, rx=10, fill="cream", stroke="ink", width=5)
    for y in (590, 720):
        s.path("M160 %d L160 %d A30 30 0 0 1 220 %d L220 %d Z" % (y + 90, y + 30, y + 30, y + 90), fill="sky_dark",
               stroke="ink", width=5)
    s.rect(150, 830, 80, 80, fill="wood_dark", stroke="ink", width=5)
    return s


# ---- rooms 11, 13, 20, 23, 26, 35: digit and letter wheels ------------------------------------


def wheel_window():
    """One wheel of a combination lock: a window for the digit or letter label, with the
    wheel's ribbed edge showing above and below it."""
    s = Svg(150, 240)
    s.rect(8, 8, 134, 224, rx=24, fill="grey", stroke="ink", width=5)
    for y in (26, 42, 190, 206):
        s.rect(24, y, 102, 8, rx=4, fill="grey_dark")
    s.rect(20, 60, 110, 120, rx=14, fill="cream", stroke="ink", width=5)
    return s


# ---- room 12: the cracked wall ------------------------------------------------------------------


def cracked_wall(broken):
    s = Svg(420, 520)
    for row in range(7):
        off = 0 if row % 2 else 70
        for x in range(-70 + off, 420, 140):
            s.rect(max(6, x + 6), 10 + row * 72, min(128, 414 - max(6, x + 6), x + 134 - 6), 62, rx=6,
                   fill="sand", stroke="caramel", width=4)
    if broken:
        s.path("M120 150 L200 110 L300 160 L320 280 L270 380 L160 390 L100 300 Z", fill="ink", stroke="wood_dark",
               width=10)
        s.path("M140 300 L180 360 M260 180 L290 240", stroke="wood_dark", width=6)
    else:
        s.path("M210 40 L190 120 L230 180 L180 260 L220 330 L200 420 M230 180 L290 210 M180 260 L120 280",
               stroke="ink", width=7)
    return s


# ---- room 13: animal shadows ---------------------------------------------------------------------


def shadow(kind):
    s = Svg(300, 240)
    if kind == "rabbit":
        d = ("M70 220 C50 170 80 120 140 120 L120 20 C140 10 160 60 160 116 L180 24 C204 20 196 90 180 124"
             " C230 140 250 190 230 220 Z M60 200 A20 20 0 1 1 60 201 Z")
    else:  # fish
        d = ("M40 120 C80 50 190 50 230 120 C190 190 80 190 40 120 Z M224 120 L290 60 L280 120 L290 180 Z"
             " M120 70 L150 30 L170 76 Z")
    s.path(d, fill="ink", opacity=0.85)
    return s


# ---- room 14: fruit for picture sums ------------------------------------------------------------


def apple():
    s = Svg(140, 150)
    s.path("M70 40 C40 20 6 40 10 80 C14 120 44 146 70 136 C96 146 126 120 130 80 C134 40 100 20 70 40 Z",
           fill="coral", stroke="ink", width=5)
    s.path("M70 40 C68 26 72 14 80 6", stroke="wood_dark", width=7)
    s.path("M76 24 C90 8 112 10 118 18 C104 30 88 30 76 24 Z", fill="sage", stroke="ink", width=4)
    s.path("M30 70 C32 56 40 48 52 46", stroke="cream", width=7, opacity=0.6)
    return s


def pear():
    s = Svg(130, 170)
    s.path("M65 30 C46 30 44 60 40 76 C20 96 10 130 30 150 C50 168 80 168 100 150 C120 130 110 96 90 76"
           " C86 60 84 30 65 30 Z", fill="sage", stroke="ink", width=5)
    s.path("M65 30 C64 20 66 12 72 6", stroke="wood_dark", width=7)
    s.path("M34 118 C34 104 40 96 48 92", stroke="cream", width=7, opacity=0.6)
    return s


def cherries():
    s = Svg(150, 150)
    s.path("M44 104 C50 60 70 30 96 12 M110 100 C108 60 100 34 96 12", stroke="sage_dark", width=6)
    s.path("M96 12 C110 2 130 8 136 20 C120 26 104 22 96 12 Z", fill="sage", stroke="ink", width=4)
    for x, y in ((44, 112), (110, 108)):
        s.circle(x, y, 30, fill="coral_dark", stroke="ink", width=5)
        s.path("M%d %d A18 18 0 0 1 %d %d" % (x - 18, y - 6, x - 4, y - 20), stroke="cream", width=6, opacity=0.6)
    return s


def build(folder):
    names = []
    save = lambda pic, name: names.append(pic.save(folder, name))  # noqa: E731
    for c, dark in (("coral", "coral_dark"), ("sun", "sun_dark"), ("teal", "teal_dark"), ("plum", "plum_dark"),
                    ("sage", "sage_dark")):
        save(wall_button(c, dark), "color_button_" + c)
    save(canvas_frame(), "canvas_frame")
    save(clock_face(), "clock_face")
    save(clock_hand(62, 10, "ink"), "clock_hand_hour")
    save(clock_hand(84, 7, "coral_dark"), "clock_hand_minute")
    save(dial_face(), "dial_face")
    save(dial_knob(), "dial_knob")
    save(lamp(True), "lamp_on")
    save(lamp(False), "lamp_off")
    save(light_tile(True), "light_tile_on")
    save(light_tile(False), "light_tile_off")
    save(window_frame(), "window_panes")
    save(light_switch(True), "light_switch_on")
    save(light_switch(False), "light_switch_off")
    save(vent(False), "vent_cover")
    save(vent(True), "vent_open")
    save(torch(), "torch")
    save(torch_beam(), "torch_beam")
    save(cupboard(False), "cupboard")
    save(cupboard(True), "cupboard_open")
    save(magnifier(), "magnifier")
    for c, dark in (("coral", "coral_dark"), ("teal", "teal_dark"), ("sun", "sun_dark")):
        save(stamp(c, dark), "stamp_" + c)
    save(treasure_map(), "map")
    save(tapestry(), "tapestry")
    for kind in ("sun", "moon", "star", "leaf"):
        save(symbol(kind), "symbol_" + kind)
    save(card(False), "card_back")
    save(card(True), "card_front")
    save(bird(), "bird")
    save(window(False), "window")
    save(window(True), "window_open")
    save(photo_frame_back(), "photo_frame_back")
    save(glass(False), "glass_empty")
    save(glass(True), "glass_full")
    save(tap(), "tap")
    save(water_stream(), "water_stream")
    for c, dark in (("coral", "coral_dark"), ("sun", "sun_dark"), ("teal", "teal_dark"), ("plum", "plum_dark"),
                    ("sky", "sky_dark")):
        save(balloon(c, dark), "balloon_" + c)
    save(pin(), "pin")
    save(mirror(), "mirror")
    save(bonsai(), "bonsai")
    save(leaf(), "leaf")
    save(scissors(), "scissors")
    save(jug(300, "coral", "coral_dark"), "jug_5")
    save(jug(210, "teal", "teal_dark"), "jug_3")
    save(measuring_jug(), "jug_goal")
    save(drain(), "drain")
    save(clock_tower(), "clock_tower")
    save(wheel_window(), "wheel_window")
    save(cracked_wall(False), "cracked_wall")
    save(cracked_wall(True), "cracked_wall_open")
    for kind in ("rabbit", "fish"):
        save(shadow(kind), "shadow_" + kind)
    save(apple(), "apple")
    save(pear(), "pear")
    save(cherries(), "cherries")
    return names
