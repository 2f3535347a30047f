"""Pictures of rooms 33 to 42 and of the ending (content/sprites/ending/).

The ending is seen through the last door: a wall with the door's big frame, two leaves that
slide away into it, the morning outside (sky, sun, hills and the path home) and the light that
spills onto the floor once the leaves have gone.
"""

import math

import bg_pieces as p
from svgkit import Svg, num, star_points

# The opening of the ending's frame, shared by the frame, the view and the two leaves.
OPEN_W, OPEN_H = 560, 680
FRAME_W, FRAME_H = 640, 720


def ending_wall():
    s = Svg(1080, 1920)
    s.rect(0, 0, 1080, 1920, fill="paper")
    for x in range(60, 1080, 120):
        s.rect(x, 0, 36, 760, fill="sand", opacity=0.35)
    # Skirting and the floor boards, from the door's sill (y 760) down.
    s.rect(0, 736, 1080, 30, fill="caramel", stroke="ink", width=4)
    s.rect(0, 764, 1080, 1156, fill="wood")
    for y in range(840, 1920, 110):
        s.line(0, y, 1080, y, stroke="wood_dark", width=4, opacity=0.5)
    for i, y in enumerate(range(764, 1920, 110)):
        for x in range(160 + (i % 2) * 180, 1080, 360):
            s.line(x, y, x, y + 110, stroke="wood_dark", width=4, opacity=0.5)
    return s


def ending_view():
    s = Svg(OPEN_W, OPEN_H)
    bands = ["sky_dark", "sky", "#b8d5e8", "light"]
    for i, name in enumerate(bands):
        s.rect(0, i * 95, OPEN_W, 100, fill=name)
    s.rect(0, 380, OPEN_W, 300, fill="light")
    # The sun rising over the hills, with its rays.
    s.circle(280, 400, 120, fill="light", stroke="sun", width=10, opacity=0.8)
    s.circle(280, 400, 82, fill="sun", stroke="sun_dark", width=5)
    for i in range(12):
        a = math.radians(i * 30 + 15)
        s.line(280 + 140 * math.cos(a), 400 - 140 * math.sin(a), 280 + 190 * math.cos(a),
               400 - 190 * math.sin(a), stroke="sun", width=10)
    # Two birds.
    s.path("M110 170 Q125 155 140 170 Q155 155 170 170", stroke="ink", width=5)
    s.path("M380 120 Q392 108 404 120 Q416 108 428 120", stroke="ink", width=5)
    # Hills, far to near.
    s.path("M0 440 Q140 360 280 430 Q420 370 560 430 V680 H0 Z", fill="sage", stroke="ink", width=5)
    s.path("M0 520 Q180 450 330 510 Q460 470 560 500 V680 H0 Z", fill="sage_dark", stroke="ink", width=5)
    # The path home, from the sill to the horizon.
    s.path("M190 680 Q250 600 300 560 Q330 530 290 500 L300 500 Q350 530 330 565 Q310 610 380 680 Z",
           fill="sand", stroke="ink", width=5)
    # Trees by the path.
    for x, y, r in [(90, 560, 46), (470, 575, 52), (420, 500, 30)]:
        s.rect(x - 7, y, 14, r + 20, fill="wood_dark", stroke="ink", width=4)
        s.circle(x, y, r, fill="sage", stroke="ink", width=5)
    return s


def ending_leaf(right):
    """One leaf of the double door; the hinge is on the outer edge."""
    w = OPEN_W // 2
    s = Svg(w, OPEN_H)
    s.rect(3, 3, w - 6, OPEN_H - 6, rx=4, fill="coral", stroke="ink", width=6)
    for top in (50, 360):
        s.rect(40, top, w - 80, 270, rx=14, fill="coral_dark", stroke="ink", width=4, opacity=0.9)
        s.rect(52, top + 12, w - 104, 246, rx=10, fill="coral")
    knob_x = 36 if right else w - 36
    s.rect(knob_x - 16, 300, 32, 92, rx=16, fill="sun_dark", stroke="ink", width=4)
    s.circle(knob_x, 326, 14, fill="sun", stroke="ink", width=4)
    return s


def ending_frame():
    s = Svg(FRAME_W, FRAME_H)
    side = (FRAME_W - OPEN_W) // 2
    outer = "M0 %d V24 A24 24 0 0 1 24 0 H%d A24 24 0 0 1 %d 24 V%d Z" % (FRAME_H, FRAME_W - 24, FRAME_W, FRAME_H)
    inner = "M%d %d V%d H%d V%d Z" % (side, FRAME_H, FRAME_H - OPEN_H, FRAME_W - side, FRAME_H)
    s.path(outer + " " + inner, fill="cream", stroke="ink", width=6, extra='fill-rule="evenodd"')
    s.path("M%d %d V%d H%d V%d" % (side, FRAME_H, FRAME_H - OPEN_H, FRAME_W - side, FRAME_H), stroke="sand",
           width=8)
    # The plaque that carries the door's number.
    s.rect(FRAME_W / 2 - 70, 2, 140, 40, rx=14, fill="sun", stroke="ink", width=4)
    return s


def ending_spill():
    """The light from the open way out, lying on the floor in front of the door."""
    s = Svg(760, 180)
    s.path("M100 0 H660 L760 180 H0 Z", fill="light", opacity=0.8)
    s.path("M190 0 H570 L620 180 H140 Z", fill="white", opacity=0.35)
    return s


def build_ending(folder):
    pictures = {
        "ending_wall": ending_wall(),
        "ending_view": ending_view(),
        "ending_leaf_left": ending_leaf(False),
        "ending_leaf_right": ending_leaf(True),
        "ending_frame": ending_frame(),
        "ending_spill": ending_spill(),
    }
    return [svg.save(folder, name) for name, svg in pictures.items()]


# ---------------------------------------------------------------- room 42, the map room
#
# Four keepsakes of the way here (a bird, a key, a lamp, a fish) are drawn the same in the
# covered gallery, which gives each its number, and on the map in the chest, which shows where
# each lies from the last door.


def keepsake(s, kind, cx, cy, size):
    """One keepsake, centred at (cx, cy), about `size` across."""
    k = size / 100.0

    def P(x, y):
        return "%s %s" % (round(cx + x * k, 1), round(cy + y * k, 1))

    if kind == "bird":
        s.ellipse(cx, cy + 6 * k, 34 * k, 26 * k, fill="sky", stroke="ink", width=4)
        s.circle(cx + 28 * k, cy - 18 * k, 16 * k, fill="sky", stroke="ink", width=4)
        s.path("M%s L%s L%s Z" % (P(42, -22), P(56, -16), P(42, -12)), fill="sun", stroke="ink", width=3)
        s.path("M%s Q%s %s" % (P(-10, 0), P(8, -24), P(18, 8)), fill="sky_dark", stroke="ink", width=4)
        s.path("M%s L%s L%s Z" % (P(-32, 0), P(-50, -14), P(-48, 14)), fill="sky_dark", stroke="ink", width=4)
        s.circle(cx + 32 * k, cy - 21 * k, 3 * k, fill="ink")
        s.line(cx - 4 * k, cy + 30 * k, cx - 8 * k, cy + 44 * k, width=4)
        s.line(cx + 10 * k, cy + 30 * k, cx + 12 * k, cy + 44 * k, width=4)
    elif kind == "key":
        s.circle(cx - 26 * k, cy, 22 * k, fill="sun", stroke="ink", width=4)
        s.circle(cx - 26 * k, cy, 9 * k, fill="cream", stroke="ink", width=3)
        s.rect(cx - 6 * k, cy - 7 * k, 54 * k, 14 * k, rx=4 * k, fill="sun", stroke="ink", width=4)
        s.rect(cx + 28 * k, cy + 5 * k, 9 * k, 18 * k, fill="sun", stroke="ink", width=3)
        s.rect(cx + 40 * k, cy + 5 * k, 9 * k, 13 * k, fill="sun", stroke="ink", width=3)
    elif kind == "lamp":
        s.path("M%s L%s L%s L%s Z" % (P(-30, -4), P(30, -4), P(20, -40), P(-20, -40)),
               fill="coral", stroke="ink", width=4)
        s.rect(cx - 5 * k, cy - 4 * k, 10 * k, 36 * k, fill="wood_dark", stroke="ink", width=3)
        s.ellipse(cx, cy + 36 * k, 26 * k, 9 * k, fill="wood", stroke="ink", width=4)
        s.ellipse(cx, cy + 4 * k, 14 * k, 7 * k, fill="light", opacity=0.9)
    elif kind == "fish":
        s.ellipse(cx - 4 * k, cy, 34 * k, 20 * k, fill="teal", stroke="ink", width=4)
        s.path("M%s L%s L%s Z" % (P(28, 0), P(50, -18), P(50, 18)), fill="teal_dark", stroke="ink", width=4)
        s.path("M%s Q%s %s" % (P(-4, -18), P(6, 0), P(-4, 18)), stroke="teal_dark", width=4)
        s.circle(cx - 24 * k, cy - 5 * k, 4 * k, fill="ink")


# The gallery's order (its numbers) and where each keepsake lies on the map, in eighths of a
# turn clockwise from the map's north.
GALLERY = ["lamp", "bird", "fish", "key"]
ON_THE_MAP = {"bird": 1, "key": 3, "lamp": 4, "fish": 6}


def r42_gallery():
    """The frame of four keepsakes; the room puts a number plate under each."""
    s = Svg(300, 380)
    s.rect(4, 4, 292, 372, rx=14, fill="wood", stroke="ink", width=6)
    s.rect(22, 22, 256, 336, rx=8, fill="paper", stroke="ink", width=4)
    for i, kind in enumerate(GALLERY):
        x = 85 + (i % 2) * 130
        y = 95 + (i // 2) * 170
        s.rect(x - 52, y - 52, 104, 104, rx=10, fill="cream", stroke="caramel", width=4)
        keepsake(s, kind, x, y, 80)
    return s


def r42_sheet():
    """The dust sheet hung over the gallery."""
    s = Svg(320, 420)
    s.path("M20 20 Q160 -4 300 20 L312 392 Q236 412 160 396 Q84 412 8 392 Z", fill="cream", stroke="ink", width=6)
    for x in (80, 160, 240):
        s.path("M%d 30 Q%d 200 %d 390" % (x, x - 18, x + 6), stroke="sand", width=8)
    s.path("M20 20 Q160 -4 300 20", stroke="ink", width=6)
    return s


def r42_chest(opened):
    """The sea chest: shut, or with its lid up and the rolled map inside."""
    s = Svg(280, 300)
    if opened:
        # The lid stands open, tipped back, its inside towards the player.
        s.path("M22 160 L44 16 Q140 0 236 16 L258 160 Z", fill="wood_dark", stroke="ink", width=6)
        s.path("M44 148 L60 34 Q140 22 220 34 L236 148 Z", fill="wood", stroke="ink", width=4)
    else:
        s.path("M20 170 Q20 110 140 110 Q260 110 260 170 Z", fill="wood", stroke="ink", width=6)
        s.line(20, 168, 260, 168, width=6)
        s.rect(124, 150, 32, 40, rx=6, fill="sun", stroke="ink", width=4)
    s.rect(20, 168, 240, 124, rx=10, fill="wood", stroke="ink", width=6)
    if opened:
        s.rect(32, 150, 216, 30, rx=6, fill="wood_dark", stroke="ink", width=4)
    for x in (60, 220):
        s.rect(x - 10, 168, 20, 124, fill="sun_dark", stroke="ink", width=4)
    s.line(20, 230, 260, 230, stroke="wood_dark", width=5)
    return s


def r42_sconce():
    """The wall candle on its iron bracket; the deep drip cup under it is where the chest's key
    was kept."""
    s = Svg(200, 320)
    s.circle(100, 110, 92, fill="light", opacity=0.35)
    s.rect(86, 150, 28, 150, rx=8, fill="grey_dark", stroke="ink", width=5)
    s.path("M40 176 Q100 212 160 176 L150 214 Q100 236 50 214 Z", fill="grey_deep", stroke="ink", width=5)
    s.rect(78, 92, 44, 96, rx=6, fill="cream", stroke="ink", width=5)
    s.path("M100 30 C76 62 82 84 100 92 C118 84 124 62 100 30 Z", fill="sun", stroke="ink", width=4)
    s.path("M100 54 C92 68 94 80 100 84 C106 80 108 68 100 54 Z", fill="light")
    s.line(100, 84, 100, 96, width=4)
    return s


def r42_scroll():
    s = Svg(200, 90)
    s.rect(20, 18, 160, 54, rx=8, fill="paper", stroke="ink", width=5)
    s.ellipse(20, 45, 14, 28, fill="sand", stroke="ink", width=5)
    s.ellipse(180, 45, 14, 28, fill="sand", stroke="ink", width=5)
    s.path("M60 30 Q100 50 140 34", stroke="coral_dark", width=4, extra='stroke-dasharray="8 8"')
    return s


def r42_map_view():
    """The map, close up: the last door at the middle, a compass tip at the top as on the dials,
    eight ways out and a keepsake at the end of four of them."""
    s = Svg(800, 800)
    s.path("M30 40 L770 24 L782 760 L22 776 Z", fill="paper", stroke="ink", width=6)
    s.path("M60 70 L740 56 L750 730 L52 744 Z", stroke="caramel", width=4)
    cx, cy, reach = 400, 410, 270
    for eighth in range(8):
        a = math.radians(eighth * 45)
        x, y = cx + reach * math.sin(a), cy - reach * math.cos(a)
        s.path("M%s %s L%s %s" % (cx + 70 * math.sin(a), cy - 70 * math.cos(a), round(x, 1), round(y, 1)),
               stroke="coral_dark", width=6, extra='stroke-dasharray="14 14"')
        s.circle(x, y, 10, fill="caramel", stroke="ink", width=3)
    # The compass tip, the same as the dials' red mark.
    s.path("M400 40 L422 84 L378 84 Z", fill="coral", stroke="ink", width=4)
    # The last door at the middle.
    s.rect(cx - 38, cy - 56, 76, 112, rx=6, fill="coral", stroke="ink", width=5)
    s.circle(cx + 22, cy + 4, 6, fill="sun", stroke="ink", width=3)
    for kind, eighth in ON_THE_MAP.items():
        a = math.radians(eighth * 45)
        x, y = cx + reach * math.sin(a), cy - reach * math.cos(a)
        s.circle(x, y, 62, fill="cream", stroke="ink", width=4)
        keepsake(s, kind, x, y, 86)
    return s


def build_room42(folder):
    pictures = {
        "r42_gallery": r42_gallery(),
        "r42_sheet": r42_sheet(),
        "r42_chest": r42_chest(False),
        "r42_chest_open": r42_chest(True),
        "r42_scroll": r42_scroll(),
        "r42_sconce": r42_sconce(),
        "r42_map_view": r42_map_view(),
    }
    return [svg.save(folder, name) for name, svg in pictures.items()]


# ---------------------------------------------------------------- room 41, the vault's week


def r41_diary():
    """The clerk's diary lying on its shelf, a ribbon hanging out."""
    s = Svg(220, 150)
    s.rect(14, 30, 196, 112, rx=10, fill="cream", stroke="ink", width=5)
    s.rect(8, 20, 196, 112, rx=10, fill="plum", stroke="ink", width=6)
    s.rect(28, 20, 18, 112, fill="plum_dark")
    s.rect(100, 56, 80, 40, rx=6, fill="paper", stroke="ink", width=4)
    s.path("M150 132 L150 148 L158 140 L166 148 L166 132", fill="coral", stroke="ink", width=3)
    return s


def r41_page():
    """The diary's page, close up: ruled for five lines, its foot torn away."""
    s = Svg(820, 1000)
    torn = " ".join("L%d %d" % (x, 900 + (28 if (x // 60) % 2 else -10)) for x in range(780, 20, -60))
    s.path("M30 30 L790 30 L790 900 %s L30 900 Z" % torn, fill="paper", stroke="ink", width=6)
    s.line(130, 30, 130, 890, stroke="coral", width=4, opacity=0.6)
    for y in range(230, 900, 130):
        s.line(60, y, 760, y, stroke="sky", width=4)
    return s


def build_room41(folder):
    pictures = {"r41_diary": r41_diary(), "r41_page": r41_page()}
    return [svg.save(folder, name) for name, svg in pictures.items()]


def build(folder):
    """The room objects of this module's rooms; the names of the pictures written."""
    rooms = [build_room33, build_room34, build_room37, build_room38, build_room39, build_room40,
             build_room41, build_room42]
    return [name for room in rooms for name in room(folder)]


# ---------------------------------------------------------------- room 40, the observatory
#
# Three figures of the night sky: the chart draws each as a soft shape, without its stars; only
# the view through the telescope shows how many stars make it.

KITE = [(0, -120), (70, -10), (0, 70), (-70, -10), (0, 160)]  # four corners and a tail: 5
CROWN = [(-150, 40), (-100, -20), (-50, -50), (0, -60), (50, -50), (100, -20), (150, 40)]  # 7
HOOK = [(-90, -90), (-40, 30), (60, 80)]  # 3


def r40_chart():
    """The star chart: the kite, the crown and the hook as soft shapes, one above each slot."""
    s = Svg(660, 300)
    s.rect(6, 6, 648, 288, rx=16, fill="plum_dark", stroke="ink", width=6)
    s.rect(22, 22, 616, 256, rx=10, stroke="sun", width=3, opacity=0.6)
    # The kite, at the left.
    s.path("M110 50 L160 130 L110 190 L60 130 Z", fill="sky", stroke="light", width=10, opacity=0.9)
    s.path("M110 190 Q118 222 108 254", stroke="sky", width=14)
    # The crown, in the middle.
    s.path("M240 190 Q330 90 420 190", stroke="sky", width=26)
    # The hook, at the right.
    s.path("M500 80 Q520 180 600 210", stroke="sky", width=26)
    return s


def r40_sky():
    """The sky through the telescope: the three figures' stars, nothing else that shines."""
    s = Svg(800, 800)
    s.circle(400, 400, 390, fill="ink")
    s.circle(400, 400, 370, fill="#2f3a55", stroke="plum_dark", width=8)

    def figure(points, cx, cy, scale, turn, edges=None):
        a = math.radians(turn)
        placed = [(cx + scale * (x * math.cos(a) - y * math.sin(a)), cy + scale * (x * math.sin(a) + y * math.cos(a)))
                  for x, y in points]
        for a_, b_ in edges or [(i, i + 1) for i in range(len(placed) - 1)]:
            (x1, y1), (x2, y2) = placed[a_], placed[b_]
            s.line(x1, y1, x2, y2, stroke="sky", width=3, opacity=0.35)
        for x, y in placed:
            s.poly(star_points(x, y, 20, 8), fill="light", stroke="sun", width=3)

    # A telescope shows the sky upside down: every figure is the chart's turned half round, and
    # the left one is on the right, so the figures are found by their shape, turned alike.
    figure(CROWN, 400, 230, 1.3, 180)
    figure(KITE, 560, 520, 0.9, 180, edges=[(0, 1), (1, 2), (2, 3), (3, 0), (2, 4)])
    figure(HOOK, 220, 500, 1.3, 180)
    return s


def r40_telescope(uncapped):
    """The telescope on its tripod, the tube pointing up at the dome's opening."""
    s = Svg(320, 480)
    for x1, x2 in ((150, 50), (170, 270), (160, 160)):
        s.line(x1, 250, x2, 470, stroke="wood_dark", width=16)
        s.line(x1, 250, x2, 470, stroke="wood", width=8)
    s.group("rotate(-50 160 250)", lambda g: (
        g.rect(20, 212, 300, 76, rx=20, fill="plum", stroke="ink", width=6),
        g.rect(60, 212, 22, 76, fill="plum_dark"),
        g.rect(-30, 226, 56, 48, rx=10, fill="grey_dark", stroke="ink", width=5),
        g.rect(300, 200, 36, 100, rx=10, fill="sun_dark", stroke="ink", width=5),
    ))
    s.circle(160, 250, 18, fill="sun", stroke="ink", width=5)
    if uncapped:
        # The lens catches the starlight; its cap hangs from a cord.
        s.circle(276, 112, 30, fill="sky", stroke="ink", width=4)
        s.circle(268, 104, 9, fill="white", opacity=0.8)
        s.path("M262 138 Q250 180 262 206", stroke="ink", width=3)
        s.rect(244, 206, 40, 24, rx=8, fill="coral", stroke="ink", width=4)
    else:
        s.circle(276, 112, 32, fill="coral", stroke="ink", width=5)
        s.circle(276, 112, 12, fill="coral_dark")
    return s


def build_room40(folder):
    pictures = {
        "r40_chart": r40_chart(),
        "r40_sky": r40_sky(),
        "r40_telescope": r40_telescope(False),
        "r40_telescope_open": r40_telescope(True),
    }
    return [svg.save(folder, name) for name, svg in pictures.items()]


def observatory(r):
    """Room 40's background: the dome's ribs and the night through its slit; no telescope,
    which stands in the room."""
    p.wall_stars(r, 40)
    p.dome(r)
    p.floor_planks(r)


# ---------------------------------------------------------------- room 38, the lab
#
# The code screen wakes only for the lab's key card, kept in the cabinet's drawer; swiped over
# the reader, the card goes back where it was kept.


def r38_reader():
    """The card reader on the wall: a slot for the card and a lamp that lights when it reads."""
    s = Svg(160, 230)
    s.rect(8, 8, 144, 214, rx=18, fill="grey", stroke="ink", width=6)
    s.rect(28, 30, 104, 60, rx=8, fill="#3b4a4a", stroke="ink", width=4)
    flask(s, 80, 60, 0.8, fill="cream")
    s.rect(22, 130, 116, 18, rx=9, fill="ink")
    s.path("M80 170 L80 200 M66 186 L80 200 L94 186", stroke="grey_dark", width=6)
    return s


def flask(s, cx, cy, k, fill):
    """The lab's sign, a flask, about 44 * k tall, centred at (cx, cy)."""
    def P(x, y):
        return "%s %s" % (round(cx + x * k, 1), round(cy + y * k, 1))
    s.path("M%s L%s L%s L%s L%s L%s L%s Z" % (P(-7, -22), P(7, -22), P(7, -6), P(22, 18), P(18, 22),
                                             P(-18, 22), P(-22, 18)) + " M%s L%s" % (P(-7, -6), P(-7, -22)),
           fill=fill, stroke="ink", width=4)


def anchor(s, cx, cy, fill):
    """The harbour office's sign on the card that is not the lab's."""
    s.circle(cx, cy - 16, 6, fill=fill, stroke="ink", width=3)
    s.line(cx, cy - 10, cx, cy + 20, width=6)
    s.line(cx - 10, cy - 2, cx + 10, cy - 2, width=5)
    s.path("M%d %d Q%d %d %d %d" % (cx - 18, cy + 8, cx, cy + 30, cx + 18, cy + 8), stroke="ink", width=5)


def r38_card(lab):
    """A key card: the lab's (teal, the flask of the reader) or the harbour office's (coral, an
    anchor), which the reader does not take."""
    s = Svg(200, 130)
    s.rect(6, 6, 188, 118, rx=14, fill="teal" if lab else "coral", stroke="ink", width=6)
    s.rect(24, 28, 50, 40, rx=6, fill="sun", stroke="ink", width=4)
    s.rect(6, 84, 188, 18, fill="ink")
    s.circle(150, 44, 28, fill="cream", stroke="ink", width=4)
    if lab:
        flask(s, 150, 44, 0.9, fill="sky")
    else:
        anchor(s, 150, 44, fill="cream")
    return s


def r38_cabinet(opened):
    """The lab cabinet under the reader: shut, or with its drawer pulled out."""
    s = Svg(300, 280)
    s.rect(20, 40, 260, 230, rx=10, fill="sage", stroke="ink", width=6)
    s.rect(10, 24, 280, 26, rx=8, fill="sage_dark", stroke="ink", width=5)
    s.rect(44, 170, 212, 80, rx=8, fill="sage_dark", stroke="ink", width=4)
    if opened:
        s.rect(30, 66, 240, 96, rx=8, fill="cream", stroke="ink", width=5)
        s.rect(44, 76, 212, 70, rx=6, fill="#3b4a4a")
        s.rect(120, 136, 60, 14, rx=7, fill="grey_dark", stroke="ink", width=3)
    else:
        s.rect(44, 70, 212, 80, rx=8, fill="sage_dark", stroke="ink", width=4)
        s.rect(120, 100, 60, 16, rx=8, fill="grey_dark", stroke="ink", width=3)
    s.rect(120, 200, 60, 16, rx=8, fill="grey_dark", stroke="ink", width=3)
    return s


def build_room38(folder):
    pictures = {
        "r38_reader": r38_reader(),
        "r38_card": r38_card(True), "r38_card_harbour": r38_card(False),
        "r38_cabinet": r38_cabinet(False),
        "r38_cabinet_open": r38_cabinet(True),
    }
    return [svg.save(folder, name) for name, svg in pictures.items()]


# ---------------------------------------------------------------- room 39, the reading room
#
# The frost on the window keeps four signs in a row; the book on the armchair gives every sign
# a count of dots. Nothing here is a word, so both languages read it alike.

SIGN_DOTS = {"triangle": 5, "circle": 9, "square": 2, "star": 7, "diamond": 3, "heart": 8}
FROST_ORDER = ["triangle", "circle", "square", "star"]
BOOK_ORDER = ["star", "heart", "triangle", "diamond", "square", "circle"]

# Dots of a count on a 3 x 3 grid, as on a die, by cell (column, row).
DOT_CELLS = {
    1: [(1, 1)],
    2: [(0, 0), (2, 2)],
    3: [(0, 0), (1, 1), (2, 2)],
    4: [(0, 0), (2, 0), (0, 2), (2, 2)],
    5: [(0, 0), (2, 0), (1, 1), (0, 2), (2, 2)],
    6: [(0, 0), (0, 1), (0, 2), (2, 0), (2, 1), (2, 2)],
    7: [(0, 0), (0, 1), (0, 2), (1, 1), (2, 0), (2, 1), (2, 2)],
    8: [(0, 0), (0, 1), (0, 2), (1, 0), (1, 2), (2, 0), (2, 1), (2, 2)],
    9: [(c, r) for c in range(3) for r in range(3)],
}


def sign(s, kind, cx, cy, r, **st):
    if kind == "triangle":
        s.poly([cx, cy - r, cx + r * 0.95, cy + r * 0.75, cx - r * 0.95, cy + r * 0.75], **st)
    elif kind == "circle":
        s.circle(cx, cy, r * 0.85, **st)
    elif kind == "square":
        s.rect(cx - r * 0.78, cy - r * 0.78, r * 1.56, r * 1.56, rx=r * 0.12, **st)
    elif kind == "star":
        s.poly(star_points(cx, cy, r, r * 0.45), **st)
    elif kind == "diamond":
        s.poly([cx, cy - r, cx + r * 0.8, cy, cx, cy + r, cx - r * 0.8, cy], **st)
    elif kind == "heart":
        s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            num(cx), num(cy + r * 0.85), num(cx - r * 1.3), num(cy - r * 0.1), num(cx - r * 0.6), num(cy - r * 1.1),
            num(cx), num(cy - r * 0.4), num(cx + r * 0.6), num(cy - r * 1.1), num(cx + r * 1.3), num(cy - r * 0.1),
            num(cx), num(cy + r * 0.85)), **st)


def r39_window():
    """The window at night, four signs drawn in the frost on its pane (two rows of two), the
    curtain rod above."""
    s = Svg(260, 340)
    s.rect(4, 10, 252, 14, rx=7, fill="wood_dark", stroke="ink", width=4)
    s.rect(18, 34, 224, 296, rx=10, fill="cream", stroke="ink", width=6)
    s.rect(34, 50, 192, 264, rx=6, fill="#2f3a55", stroke="ink", width=4)
    s.rect(34, 50, 192, 264, rx=6, fill="white", opacity=0.18)
    for i, kind in enumerate(FROST_ORDER):
        sign(s, kind, 130 + ((i % 2) * 2 - 1) * 46, 160 + (i // 2) * 90, 30, stroke="white", width=7, opacity=0.85)
    s.rect(18, 318, 224, 16, rx=6, fill="cream", stroke="ink", width=4)
    return s


def r39_curtain():
    """The curtain, drawn across the window."""
    s = Svg(260, 340)
    for x0 in (22, 130):
        s.path("M%d 26 H%d L%d 324 Q%d 334 %d 324 Z" % (x0, x0 + 108, x0 + 112, x0 + 56, x0 - 4), fill="plum",
               stroke="ink", width=5)
        for dx in (30, 60, 88):
            s.line(x0 + dx, 34, x0 + dx + 2, 318, stroke="plum_dark", width=5)
    for x in range(30, 240, 34):
        s.circle(x, 22, 8, fill="sun", stroke="ink", width=3)
    return s


def r39_book():
    """The book left on the armchair's seat."""
    s = Svg(200, 90)
    s.rect(10, 14, 180, 66, rx=8, fill="cream", stroke="ink", width=5)
    s.rect(6, 8, 180, 62, rx=8, fill="teal", stroke="ink", width=6)
    s.rect(24, 8, 16, 62, fill="teal_dark")
    s.poly(star_points(110, 39, 16, 7), fill="sun", stroke="ink", width=3)
    return s


def r39_page():
    """The book open, close up: every sign with its count of dots."""
    s = Svg(880, 760)
    s.path("M440 60 Q250 20 40 60 L40 720 Q250 680 440 720 Z", fill="paper", stroke="ink", width=6)
    s.path("M440 60 Q630 20 840 60 L840 720 Q630 680 440 720 Z", fill="paper", stroke="ink", width=6)
    s.line(440, 60, 440, 720, stroke="caramel", width=6)
    for i, kind in enumerate(BOOK_ORDER):
        x0 = 70 if i < 3 else 470
        y = 170 + (i % 3) * 200
        sign(s, kind, x0 + 80, y, 56, fill="coral", stroke="ink", width=5)
        s.line(x0 + 160, y, x0 + 190, y, stroke="ink", width=5)
        for c, r in DOT_CELLS[SIGN_DOTS[kind]]:
            s.circle(x0 + 230 + c * 44, y - 44 + r * 44, 15, fill="ink")
    return s


def _sketched_window(s, x, y, w, h, width):
    """A pencil drawing of the window: the rod, the frame and its four panes."""
    s.line(x - w * 0.08, y - h * 0.06, x + w * 1.08, y - h * 0.06, stroke="wood_dark", width=width)
    s.rect(x, y, w, h, rx=width, fill="paper", stroke="ink", width=width)
    s.line(x + w / 2, y, x + w / 2, y + h, stroke="ink", width=width)
    s.line(x, y + h / 2, x + w, y + h / 2, stroke="ink", width=width)


def r39_sketch():
    """The reader's sketch in a frame on the wall, too small to read from the door."""
    s = Svg(200, 180)
    s.rect(6, 6, 188, 168, rx=10, fill="wood", stroke="ink", width=5)
    s.rect(22, 22, 156, 136, rx=4, fill="cream", stroke="ink", width=3)
    _sketched_window(s, 62, 54, 76, 84, 3)
    return s


def r39_sketch_view():
    """The sketch close up: the window drawn with its four panes, a round badge in each for
    the number the room writes on it (the order she read the signs in)."""
    s = Svg(700, 760)
    s.rect(10, 10, 680, 740, rx=18, fill="wood", stroke="ink", width=8)
    s.rect(50, 50, 600, 660, rx=6, fill="cream", stroke="ink", width=5)
    _sketched_window(s, 150, 150, 400, 480, 8)
    for cx in (250, 450):
        for cy in (270, 510):
            s.circle(cx, cy, 62, fill="white", stroke="ink", width=5)
    return s


def build_room39(folder):
    pictures = {
        "r39_sketch": r39_sketch(),
        "r39_sketch_view": r39_sketch_view(),
        "r39_window": r39_window(),
        "r39_curtain": r39_curtain(),
        "r39_book": r39_book(),
        "r39_page": r39_page(),
    }
    return [svg.save(folder, name) for name, svg in pictures.items()]


def reading_room(r):
    """Room 39's background: panelled wall, a rug, the armchair the book was left on."""
    p.wall_planks(r, step=100)
    p.floor_carpet(r, "coral")
    p.armchair(r, 150, colour="plum")


# ---------------------------------------------------------------- room 37, the balcony
#
# The clock tower stands far off across the roofs, its plaque too small to read; the
# binoculars on the balcony bring it close.


def r37_binoculars():
    """Binoculars on a stand, for looking out over the town."""
    s = Svg(220, 300)
    for x1, x2 in ((110, 40), (110, 180), (110, 110)):
        s.line(x1, 130, x2, 292, stroke="grey_dark", width=12)
        s.line(x1, 130, x2, 292, stroke="grey", width=5)
    s.rect(96, 100, 28, 40, rx=6, fill="grey_dark", stroke="ink", width=4)
    for cx in (62, 158):
        s.rect(cx - 42, 22, 84, 92, rx=26, fill="teal_deep", stroke="ink", width=6)
        s.circle(cx, 30, 30, fill="sky", stroke="ink", width=5)
        s.circle(cx - 8, 22, 8, fill="white", opacity=0.8)
    s.rect(96, 46, 28, 36, rx=8, fill="teal_dark", stroke="ink", width=4)
    return s


def r37_shutters():
    """Drawn over the binoculars until a coin goes in: both lenses shut and, on the post, the
    slot that takes the coin (a coin drawn beside it)."""
    s = Svg(220, 300)
    for cx in (62, 158):
        s.circle(cx, 30, 30, fill="grey_deep", stroke="ink", width=5)
        s.line(cx - 20, 30, cx + 20, 30, stroke="ink", width=4)
    s.rect(78, 140, 64, 56, rx=8, fill="sun_dark", stroke="ink", width=4)
    s.rect(104, 150, 12, 36, rx=4, fill="ink")
    s.circle(92, 168, 9, fill="sun", stroke="ink", width=3)
    return s


def snowman(s, hat_lift):
    """The snowman on the balcony; `hat_lift` raises his hat off his head (0: on)."""
    s.circle(110, 300, 90, fill="white", stroke="ink", width=6)
    s.circle(110, 170, 62, fill="white", stroke="ink", width=6)
    s.circle(90, 160, 7, fill="ink")
    s.circle(130, 160, 7, fill="ink")
    s.path("M110 174 L150 184 L110 190 Z", fill="coral", stroke="ink", width=3)
    s.path("M58 214 Q110 240 162 214 L166 232 Q110 258 54 232 Z", fill="coral_dark", stroke="ink", width=4)
    for y in (280, 320):
        s.circle(110, y, 8, fill="ink")
    top = 112 - hat_lift
    s.rect(62, top, 96, 16, rx=6, fill="ink")
    s.rect(76, top - 48, 68, 52, rx=6, fill="ink")
    s.rect(76, top - 14, 68, 10, fill="coral")


def r37_snowman(hat_lift):
    """The snowman in a frame as tall as his hit area, whose middle lies 132 under the spot on
    his head where the coin waits."""
    s = Svg(220, 460)
    snowman(s, hat_lift)
    return s


def r37_coin():
    """A brass coin stamped with a star."""
    s = Svg(100, 100)
    s.circle(50, 50, 44, fill="sun", stroke="ink", width=6)
    s.poly(star_points(50, 50, 26, 11), fill="sun_dark", stroke="ink", width=3)
    s.path("M24 36 A30 30 0 0 1 40 20", stroke="cream", width=5, opacity=0.7)
    return s


def r37_view():
    """The tower seen through the binoculars: its clock and, under it, the plaque the room
    writes the year on."""
    s = Svg(900, 600)
    s.rect(0, 0, 900, 600, rx=40, fill="ink")
    for cx in (290, 610):
        s.circle(cx, 300, 280, fill="sky")
    # The tower fills the view: brick, the clock, the plaque.
    s.rect(320, 40, 260, 520, fill="caramel", stroke="ink", width=6)
    for y in range(90, 560, 60):
        s.line(320, y, 580, y, stroke="wood", width=4)
    s.circle(450, 170, 110, fill="cream", stroke="ink", width=8)
    s.line(450, 170, 450, 95, stroke="ink", width=10)
    s.line(450, 170, 505, 200, stroke="ink", width=8)
    s.circle(450, 170, 10, fill="ink")
    s.rect(320, 360, 260, 110, rx=16, fill="ink")
    s.rect(330, 370, 240, 90, rx=10, fill="cream")
    return s


def build_room37(folder):
    pictures = {"r37_binoculars": r37_binoculars(), "r37_view": r37_view(),
                "r37_shutters": r37_shutters(), "r37_snowman": r37_snowman(0),
                "r37_snowman_hat_up": r37_snowman(60), "r37_coin": r37_coin()}
    return [svg.save(folder, name) for name, svg in pictures.items()]


# ---------------------------------------------------------------- room 33, the dressing room


def r33_mirror_covered():
    """The oval mirror with a cloth thrown over it, inside the gilt frame's edge, so that the
    uncovered mirror drawn over it hides it whole."""
    s = Svg(380, 460)
    s.ellipse(190, 230, 180, 220, fill="sun_dark", stroke="ink", width=6)
    s.ellipse(190, 238, 168, 210, fill="rose", stroke="ink", width=5)
    for x in (110, 190, 270):
        s.path("M%d 60 Q%d 240 %d 430" % (x, x - 20, x + 8), stroke="rose_dark", width=8)
    s.path("M120 52 Q190 30 260 52", stroke="rose_dark", width=8)
    return s


def r33_cloth_heap():
    """The cloth, lifted off the mirror, lying on the floor."""
    s = Svg(300, 90)
    s.path("M10 84 Q30 20 110 30 Q150 4 200 26 Q280 20 292 84 Z", fill="rose", stroke="ink", width=6)
    s.path("M70 80 Q90 44 130 50 M170 80 Q190 40 240 48", stroke="rose_dark", width=6)
    return s


def r33_ticket():
    """The clockmaker's tag found in the wardrobe: a string, a small clock, and room on the
    right for the words the room writes on it."""
    s = Svg(700, 460)
    s.path("M90 20 H680 V440 H90 L20 380 V80 Z", fill="paper", stroke="ink", width=6)
    s.circle(70, 120, 16, fill="cream", stroke="ink", width=5)
    s.path("M70 104 Q30 40 10 0", stroke="caramel", width=6)
    s.circle(190, 250, 92, fill="cream", stroke="ink", width=6)
    for h in range(12):
        a = math.radians(h * 30)
        s.line(190 + 74 * math.sin(a), 250 - 74 * math.cos(a), 190 + 84 * math.sin(a), 250 - 84 * math.cos(a), width=5)
    s.line(190, 250, 190, 186, width=8)
    s.line(190, 250, 236, 250, width=10)
    s.path("M190 250 L190 166 A84 84 0 0 1 262.7 292 Z", fill="coral", opacity=0.5)
    return s


def build_room33(folder):
    pictures = {"r33_mirror_covered": r33_mirror_covered(), "r33_cloth_heap": r33_cloth_heap(),
                "r33_ticket": r33_ticket()}
    return [svg.save(folder, name) for name, svg in pictures.items()]


# ---------------------------------------------------------------- room 34, the sewing room
#
# One cabinet keeps a card of buttons, the other a cushion of pins behind a padlock whose key is
# in the sewing basket; the tailor's slip on the wall gives their order, pins first. The counts
# are drawn, never written.


def button_on(s, cx, cy, r):
    s.circle(cx, cy, r, fill="sky", stroke="ink", width=4)
    for dx, dy in ((-0.3, -0.3), (0.3, -0.3), (-0.3, 0.3), (0.3, 0.3)):
        s.circle(cx + dx * r, cy + dy * r, r * 0.14, fill="ink")


def pin_in(s, x, y, length):
    s.line(x, y, x + length * 0.3, y - length, stroke="grey_dark", width=5)
    s.circle(x + length * 0.3, y - length, 11, fill="coral", stroke="ink", width=3)


def r34_buttons():
    """The card of buttons in the left cabinet: eight, in two rows."""
    s = Svg(200, 104)
    s.rect(4, 4, 192, 96, rx=8, fill="paper", stroke="ink", width=4)
    for i in range(8):
        button_on(s, 30 + (i % 4) * 47, 32 + (i // 4) * 42, 16)
    return s


def r34_pins():
    """The pincushion in the right cabinet, three pins in it."""
    s = Svg(200, 104)
    s.ellipse(100, 76, 80, 26, fill="wood", stroke="ink", width=4)
    s.path("M30 74 Q30 22 100 22 Q170 22 170 74 Z", fill="coral", stroke="ink", width=4)
    for x, h in ((62, 52), (100, 62), (138, 50)):
        pin_in(s, x, 44, h * 0.6)
    return s


def r34_slip():
    """The tailor's slip pinned to the wall, too small to read from here."""
    s = Svg(170, 200)
    s.rect(10, 16, 150, 176, rx=6, fill="paper", stroke="ink", width=5)
    s.circle(85, 18, 10, fill="coral", stroke="ink", width=3)
    for y in (70, 110, 150):
        s.line(34, y, 136, y, stroke="caramel", width=6)
    return s


def r34_slip_view():
    """The slip close up: the door's two answer slots, and under them the pins, then the
    buttons."""
    s = Svg(700, 860)
    s.rect(20, 30, 660, 810, rx=14, fill="paper", stroke="ink", width=6)
    s.circle(350, 34, 18, fill="coral", stroke="ink", width=4)
    # The two slots as they stand on the wall above the door, not a lock of their own.
    for x in (252, 352):
        s.rect(x, 180, 96, 130, rx=14, fill="cream", stroke="ink", width=5)
        s.rect(x + 26, 286, 44, 9, rx=4, fill="caramel")
    # First place: pins; second place: buttons (the room puts a number badge by each row).
    s.line(300, 330, 300, 420, stroke="ink", width=5, extra='stroke-dasharray="12 10"')
    s.line(400, 330, 400, 620, stroke="ink", width=5, extra='stroke-dasharray="12 10"')
    # One of each, so that nothing here is there to be counted.
    pin_in(s, 290, 520, 90)
    s.ellipse(300, 520, 60, 18, fill="coral", stroke="ink", width=4)
    button_on(s, 400, 700, 34)
    return s


def _wicker(s, top, bottom):
    """The woven body of the sewing basket between two heights."""
    s.path("M14 %d L30 %d L170 %d L186 %d Z" % (top, bottom, bottom, top), fill="caramel",
           stroke="ink", width=5)
    for y in range(top + 14, bottom - 4, 16):
        s.line(24, y, 176, y, stroke="wood", width=4)
    for x in range(46, 160, 28):
        s.line(x, top + 4, x + 2, bottom - 4, stroke="wood", width=3, opacity=0.6)


def r34_basket(opened):
    """The sewing basket under the left table (200 x 150). Shut, its lid sits on it; opened, the
    lid stands up behind the dark inside, where the cabinet's key lies."""
    s = Svg(200, 150)
    if opened:
        s.path("M22 60 Q100 -6 178 60 Z", fill="coral", stroke="ink", width=5)
        s.ellipse(100, 66, 88, 16, fill="wood_dark", stroke="ink", width=5)
    else:
        s.path("M10 62 Q100 18 190 62 Z", fill="coral", stroke="ink", width=5)
        s.rect(84, 30, 32, 14, rx=7, fill="sun", stroke="ink", width=4)
    _wicker(s, 64, 144)
    return s


def build_room34(folder):
    pictures = {"r34_buttons": r34_buttons(), "r34_pins": r34_pins(), "r34_slip": r34_slip(),
                "r34_slip_view": r34_slip_view(), "r34_basket": r34_basket(False),
                "r34_basket_open": r34_basket(True)}
    return [svg.save(folder, name) for name, svg in pictures.items()]


def sewing_room(r):
    """Room 34's background: striped wall, the thread shelf clear of the clue, a plant."""
    p.wall_stripes(r, step=80, width=24)
    p.floor_planks(r)
    p.spools(r, 800, 620)
    p.plant(r, 950, pot="sage", size=0.8)


def zen_room(r):
    """Room 35's background: tatami and two paper screens; nothing hangs under the clue."""
    p.floor_tatami(r)
    p.shoji(r, 0, w=270)
    p.shoji(r, 810, w=270)


def map_room(r):
    """Room 42's background: a captain's map room, waves on the wall (the candle on the left is
    the room's own object: it keeps the chest's key)."""
    p.wall_waves(r)
    p.wainscot(r, top=1080)
    p.floor_planks(r)


# Room number -> (wall colour, floor colour, furnishing), read by make_backgrounds.
BACKGROUNDS = {
    34: ("sand", "caramel", sewing_room),
    35: ("paper", "sage", zen_room),
    39: ("sun_dark", "coral", reading_room),
    40: ("plum_dark", "wood", observatory),
    42: ("teal_dark", "wood", map_room),
}
