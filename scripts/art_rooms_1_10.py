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

TOP_BAR_BOTTOM = 176  # picture y where the top bar ends

# ---- shape marks ------------------------------------------------------------------------------

SHAPES = ("circle", "triangle", "square", "star", "diamond", "hexagon")


def shape_mark(kind):
    """A white shape on a 100 x 100 box, with a dark rim so that it reads on any colour."""
    s = Svg(100, 100)
    draw_shape(s, kind)
    return s


def draw_shape(s, kind, fill="white", rim="grey_dark"):
    """One of the SHAPES in the 100 x 100 box at the origin of s."""
    st = dict(fill=fill, stroke=rim, width=4)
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


# ---- room 5 -----------------------------------------------------------------------------------


def facing_right(picture):
    """The picture mirrored left to right, for a catch on the left of its bolt."""
    s = Svg(picture.w, picture.h)
    s.group("matrix(-1 0 0 1 %d 0)" % picture.w, lambda g: g.items.extend(picture.items))
    return s


def oiled_catch():
    """The catch once oiled: the plain keeper, opening to the right, with a fresh drop of oil."""
    s = facing_right(sprites_rooms_1_6.bolt_catch())
    s.ellipse(80, 132, 7, 10, fill="sun_dark", stroke="ink", width=3)
    return s


def rusty_catch():
    """The bolt's catch grown over with rust: blotches and runs over the grey keeper, so that it
    reads as stuck by its texture as well as its colour."""
    s = sprites_rooms_1_6.bolt_catch()
    for x, y, rx, ry in ((30, 22, 14, 9), (82, 60, 10, 16), (40, 126, 18, 9), (86, 110, 9, 12), (74, 24, 8, 6)):
        s.ellipse(x, y, rx, ry, fill="coral_deep", stroke="wood_dark", width=2)
    for x, y, h in ((30, 30, 26), (84, 74, 30), (44, 134, 10)):
        s.rect(x - 3, y, 6, h, rx=3, fill="coral_deep")
    for x, y in ((22, 18), (36, 28), (80, 52), (88, 66), (34, 122), (50, 130)):
        s.circle(x, y, 2.5, fill="wood_dark")
    return facing_right(s)


def strain_marks():
    """Jolt lines around the catch (110 x 150 in the middle of the box): drawn while a finger
    tugs at the stuck bolt, so the player sees where it is held."""
    s = Svg(240, 240)
    for x0, y0, x1, y1 in ((38, 60, 20, 44), (30, 120, 8, 120), (38, 180, 20, 196),
                           (202, 60, 220, 44), (210, 120, 232, 120), (202, 180, 220, 196),
                           (100, 32, 92, 10), (140, 32, 148, 10), (100, 208, 92, 230), (140, 208, 148, 230)):
        s.line(x0, y0, x1, y1, stroke="ink", width=11)
        s.line(x0, y0, x1, y1, stroke="coral_deep", width=5)
    return s


def oil_can():
    """A small oil can lying ready on the tray: round body, thumb pump, long thin spout, a drop
    at its tip."""
    s = Svg(220, 160)
    s.path("M112 70 L196 30", stroke="ink", width=14)
    s.path("M112 70 L196 30", stroke="grey", width=7)
    s.ellipse(202, 40, 6, 9, fill="sun_dark", stroke="ink", width=3)
    s.rect(24, 66, 110, 78, rx=30, fill="teal", stroke="ink", width=5)
    s.rect(36, 76, 86, 12, rx=6, fill="cream", opacity=0.5)
    s.rect(60, 46, 36, 26, rx=8, fill="grey", stroke="ink", width=5)
    s.rect(68, 30, 20, 20, rx=6, fill="teal_dark", stroke="ink", width=4)
    s.rect(20, 134, 118, 12, rx=6, fill="teal_dark", stroke="ink", width=4)
    return s


# ---- room 6 -----------------------------------------------------------------------------------


def one_drawer_chest(opened):
    """The low chest of room 6: one deep drawer, so that the whole front reads as the one thing
    a tap opens. Opened, the drawer is pulled towards us and its dark inside shows above it."""
    s = Svg(340, 340)
    s.rect(40, 300, 18, 34, fill="wood_dark", stroke="ink", width=4)
    s.rect(282, 300, 18, 34, fill="wood_dark", stroke="ink", width=4)
    s.rect(20, 90, 300, 216, rx=10, fill="wood", stroke="ink", width=5)
    s.rect(6, 70, 328, 30, rx=8, fill="wood_dark", stroke="ink", width=5)
    if not opened:
        s.rect(46, 122, 248, 160, rx=10, fill="caramel", stroke="ink", width=4)
        s.rect(64, 140, 212, 124, rx=6, stroke="wood_dark", width=3)
        s.rect(130, 190, 80, 22, rx=11, fill="sun", stroke="ink", width=4)
    else:
        s.rect(46, 122, 248, 160, rx=8, fill="ink", opacity=0.85)
        s.poly([34, 170, 306, 170, 318, 206, 22, 206], fill="wood_dark", stroke="ink", width=4)
        s.rect(22, 202, 296, 96, rx=10, fill="caramel", stroke="ink", width=5)
        s.rect(40, 218, 260, 64, rx=6, stroke="wood_dark", width=3)
        s.rect(130, 240, 80, 22, rx=11, fill="sun", stroke="ink", width=4)
    return s


# ---- room 7 -----------------------------------------------------------------------------------

# Where the bee flew on the painting, in the painting's own units (centre origin, y up), from
# its start to the last shape it visited. The room places the five shapes on these points after
# the first; read left to right they give another order, so only the trail gives the right one.
BEE_FLIGHT = ((-150, -98), (10, -75), (150, 0), (40, 85), (-150, 70), (-70, 0))
SHAPE_GAP = 46  # the trail stops this far from a shape's centre


def bee(s, x, y, k=1.0):
    """A bee facing right, centred on (x, y): striped body, two wings, a sting."""
    s.ellipse(x - 6 * k, y - 18 * k, 14 * k, 18 * k, fill="white", stroke="ink", width=3)
    s.ellipse(x + 8 * k, y - 16 * k, 12 * k, 16 * k, fill="white", stroke="ink", width=3)
    s.ellipse(x, y, 24 * k, 16 * k, fill="sun", stroke="ink", width=4)
    for dx in (-8, 4):
        s.line(x + dx * k, y - 14 * k, x + dx * k, y + 14 * k, stroke="ink", width=5 * k)
    s.poly([x - 24 * k, y - 3 * k, x - 34 * k, y, x - 24 * k, y + 3 * k], fill="ink", stroke="ink", width=2)
    s.circle(x + 16 * k, y - 4 * k, 3 * k, fill="ink")


def bee_flight():
    """The painting's overlay: the bee where it set off, and its dotted trail from shape to shape
    with a chevron on each leg, so the order of its visits reads without colour or words."""
    s = Svg(460, 340)

    def svg_point(x, y):
        return x + 230, 170 - y

    for (ax, ay), (bx, by) in zip(BEE_FLIGHT, BEE_FLIGHT[1:]):
        (x0, y0), (x1, y1) = svg_point(ax, ay), svg_point(bx, by)
        length = math.hypot(x1 - x0, y1 - y0)
        ux, uy = (x1 - x0) / length, (y1 - y0) / length
        start = 36 if (ax, ay) == BEE_FLIGHT[0] else SHAPE_GAP
        steps = int((length - start - SHAPE_GAP) // 16)
        for i in range(steps + 1):
            d = start + i * (length - start - SHAPE_GAP) / max(steps, 1)
            s.circle(x0 + ux * d, y0 + uy * d, 4.5, fill="ink")
        # An open chevron halfway along the leg, pointing the way the bee flew: a filled
        # triangle would read as one more of the shapes, and a squat one points nowhere.
        mx, my = x0 + ux * length / 2, y0 + uy * length / 2
        px, py = -uy, ux
        chevron = "M%.1f %.1f L%.1f %.1f L%.1f %.1f" % (
            mx - ux * 8 + px * 13, my - uy * 8 + py * 13, mx + ux * 10, my + uy * 10,
            mx - ux * 8 - px * 13, my - uy * 8 - py * 13)
        s.path(chevron, stroke="ink", width=11, extra='stroke-linecap="round" stroke-linejoin="round"')
        s.path(chevron, stroke="coral_dark", width=5, extra='stroke-linecap="round" stroke-linejoin="round"')
    bx, by = svg_point(*BEE_FLIGHT[0])
    bee(s, bx, by)
    return s


def bee_alone():
    """The bee by itself, for the hint page that follows its trail."""
    s = Svg(120, 100)
    bee(s, 64, 60, 1.6)
    return s


# ---- room 8 -----------------------------------------------------------------------------------


def closed_book(cover, spine):
    """A book lying shut, seen from the front: its pages below, its cover and spine on top."""
    s = Svg(190, 150)
    s.rect(8, 96, 176, 42, rx=8, fill="paper", stroke="ink", width=5)
    for y in (108, 118, 128):
        s.line(20, y, 172, y, stroke="sand", width=3)
    s.rect(4, 20, 182, 88, rx=10, fill=cover, stroke="ink", width=5)
    s.rect(4, 20, 26, 88, rx=8, fill=spine, stroke="ink", width=5)
    return s


def eight_stop_face():
    """A clock face for the clockmaker's clocks, whose hands step an eighth of a turn: a mark at
    each of the eight stops (long ones at 12, 3, 6 and 9), so every stop points at a mark."""
    s = Svg(240, 240)
    s.circle(120, 120, 112, fill="wood", stroke="ink", width=6)
    s.circle(120, 120, 94, fill="cream", stroke="ink", width=4)
    for stop in range(8):
        a = math.radians(stop * 45 - 90)
        inner = 70 if stop % 2 == 0 else 78
        s.line(120 + inner * math.cos(a), 120 + inner * math.sin(a), 120 + 88 * math.cos(a),
               120 + 88 * math.sin(a), width=8 if stop % 2 == 0 else 6)
    return s


def ledger():
    """The clockmaker's repair book lying shut on the desk, a clock stamped on its cover."""
    s = closed_book("coral", "coral_dark")
    s.circle(108, 64, 28, fill="cream", stroke="ink", width=4)
    s.line(108, 64, 108, 44, stroke="ink", width=5)
    s.line(108, 64, 124, 64, stroke="ink", width=5)
    s.path("M150 20 V6 L162 14 L174 6 V20", fill="sun", stroke="ink", width=4)
    return s


def open_ledger():
    """The repair book opened up close: two pages for the clocks drawn on them."""
    s = Svg(900, 620)
    s.rect(10, 20, 880, 590, rx=30, fill="coral_dark", stroke="ink", width=6)
    s.path("M40 40 Q240 10 450 44 V590 Q240 560 40 590 Z", fill="paper", stroke="ink", width=5)
    s.path("M860 40 Q660 10 450 44 V590 Q660 560 860 590 Z", fill="paper", stroke="ink", width=5)
    s.line(450, 44, 450, 590, stroke="sand", width=8)
    for x0 in (80, 490):
        for y in (520, 550):
            s.line(x0, y, x0 + 330, y, stroke="sand", width=4)
    return s


# ---- room 9 -----------------------------------------------------------------------------------


def draw_crank(s, x, y):
    """A winding crank of 180 x 140 with its top left at (x, y): a square brass shaft, its arm
    and a wooden knob to turn it by."""
    s.rect(x + 14, y + 52, 44, 36, rx=6, fill="sun", stroke="ink", width=5)
    s.rect(x + 50, y + 60, 90, 20, rx=10, fill="sun_dark", stroke="ink", width=5)
    s.line(x + 56, y + 66, x + 130, y + 66, stroke="cream", width=4, opacity=0.6)
    s.rect(x + 128, y + 18, 34, 104, rx=17, fill="wood", stroke="ink", width=5)
    s.line(x + 138, y + 32, x + 138, y + 70, stroke="caramel", width=5)


def crank():
    """The crank on the tray, with room around it for a finger."""
    s = Svg(180, 140)
    draw_crank(s, 0, 0)
    return s


def winder(with_crank):
    """The board's clockwork: a brass plate with a square spindle, a sun sign, and a lamp that
    lights once the crank sits on the spindle."""
    s = Svg(200, 260)
    s.rect(10, 10, 180, 240, rx=20, fill="caramel", stroke="ink", width=6)
    s.rect(26, 26, 148, 208, rx=14, fill="sun_dark", stroke="ink", width=4)
    s.circle(70, 62, 18, fill="sun", stroke="ink", width=4)
    for i in range(8):
        a = i * 45
        s.group("rotate(%d 70 62)" % a, lambda g: g.line(70, 34, 70, 24, stroke="ink", width=4))
    s.circle(100, 170, 44, fill="sun", stroke="ink", width=5)
    s.rect(86, 156, 28, 28, rx=4, fill="ink")
    if with_crank:
        # The crank's shaft on the spindle, its arm turned up.
        s.group("rotate(-90 100 170)", lambda g: draw_crank(g, 64, 100))
    s.circle(150, 62, 14, fill="light" if with_crank else "grey", stroke="ink", width=4)
    return s


def rule_plate():
    """The plate beside the light board: a little board where one tile, marked as if tapped, has
    switched on with its whole row and its whole column (the tile left of centre, not a tile of
    the answer)."""
    s = Svg(200, 200)
    s.rect(8, 8, 184, 184, rx=18, fill="caramel", stroke="ink", width=6)
    s.rect(24, 24, 152, 152, rx=12, fill="wood_dark", stroke="ink", width=4)
    tapped = (1, 0)
    for row in range(3):
        for column in range(3):
            lit = row == tapped[0] or column == tapped[1]
            x, y = 34 + column * 46, 34 + row * 46
            s.rect(x, y, 40, 40, rx=7, fill="light" if lit else "grey_deep", stroke="ink", width=3)
    # The tap: a fingertip's dot on the tile, and the tile drawn thicker than the rest.
    x, y = 34 + tapped[1] * 46, 34 + tapped[0] * 46
    s.rect(x - 3, y - 3, 46, 46, rx=9, stroke="coral_deep", width=6)
    s.circle(x + 20, y + 20, 9, fill="coral_deep", stroke="ink", width=3)
    return s


# ---- room 10 ----------------------------------------------------------------------------------

POT_BODY = "M40 186 L200 186 L184 272 A10 10 0 0 1 174 280 L66 280 A10 10 0 0 1 56 272 Z"


def pot_pattern(s, kind, x0=0, y0=0, k=1.0):
    """The pattern painted on a pot's body (box 40..200 x 200..270 of the pot at scale k)."""
    def at(x, y):
        return x0 + x * k, y0 + y * k

    if kind == "stripes":
        for y in (214, 240):
            (ax, ay), (bx, by) = at(46, y), at(194, y)
            s.line(ax, ay, bx, by, stroke="cream", width=9 * k)
    elif kind == "dots":
        for x, y in ((80, 216), (120, 216), (160, 216), (100, 248), (140, 248)):
            cx, cy = at(x, y)
            s.circle(cx, cy, 9 * k, fill="cream")
    elif kind == "zigzag":
        xs = range(52, 200, 21)
        d = "M" + " L".join("%.1f %.1f" % at(x, 218 if i % 2 == 0 else 248) for i, x in enumerate(xs))
        s.path(d, stroke="cream", width=8 * k)


def pot_body(s, kind, line=5):
    s.path(POT_BODY, fill="coral", stroke="ink", width=line)
    pot_pattern(s, kind)
    s.rect(32, 176, 176, 26, rx=8, fill="coral_dark", stroke="ink", width=line)


def draw_pot(s, kind):
    for d in ("M120 190 C90 150 60 130 50 80 C90 90 116 130 120 190 Z",
              "M120 190 C130 130 150 80 190 60 C188 110 160 160 120 190 Z",
              "M120 190 C116 130 104 70 120 20 C138 70 128 130 120 190 Z"):
        s.path(d, fill="sage", stroke="ink", width=5)
    pot_body(s, kind)


def flower_pot(kind, with_note):
    """A pot with a patterned body; with its note, the slip pokes out from under its foot on the
    right, where the digits go (the picture is the same box either way)."""
    s = Svg(300, 300)
    if with_note:
        s.poly([152, 228, 292, 216, 298, 298, 158, 298], fill="paper", stroke="ink", width=4)
    draw_pot(s, kind)
    return s


def watering_list():
    """The gardener's list pinned to the wall: the three pots by pattern, first to last, with
    one, two and three drops."""
    s = Svg(260, 360)
    s.poly([12, 22, 246, 14, 252, 346, 8, 352], fill="paper", stroke="ink", width=5)
    s.circle(130, 28, 10, fill="coral", stroke="ink", width=4)
    for row, kind in enumerate(("zigzag", "dots", "stripes")):
        y = 44 + row * 92
        k = 0.5
        s.group("translate(%d %s) scale(%s)" % (10, y - 80 * k, k), lambda g, kind=kind: pot_body(g, kind, 8))
        for i in range(row + 1):
            x = 164 + i * 28
            s.path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
                x, y + 8, x + 12, y + 26, x + 12, y + 36, x, y + 40, x - 12, y + 36, x - 12, y + 26, x, y + 8),
                fill="sky", stroke="ink", width=4)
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


def attic_lights(r):  # 9: the nine lights and their clockwork
    p.beams(r, top=TOP_BAR_BOTTOM)  # the top bar lets the wall show through: no beams under it
    p.floor_planks(r, step=90)
    p.trunk(r, 20)
    p.crate(r, 880, 180)


def sunroom(r):  # 10: flower pots (none in the background)
    p.lattice(r)
    p.floor_tiles(r, 135)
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
    pictures = [
        (lock_open_with_key(), "r1_lock_open_key"),
        (rusty_catch(), "r5_catch_rusty"),
        (oiled_catch(), "r5_catch_oiled"),
        (oil_can(), "r5_oil_can"),
        (strain_marks(), "r5_strain"),
        (one_drawer_chest(False), "r6_chest"),
        (one_drawer_chest(True), "r6_chest_open"),
        (bee_flight(), "r7_bee_flight"),
        (bee_alone(), "r7_bee"),
        (eight_stop_face(), "r8_clock_face"),
        (ledger(), "r8_ledger"),
        (open_ledger(), "r8_open_ledger"),
        (crank(), "r9_crank"),
        (winder(False), "r9_winder"),
        (winder(True), "r9_winder_on"),
        (rule_plate(), "r9_rule_plate"),
    ]
    names += [picture.save(folder, name) for picture, name in pictures]
    for kind in ("stripes", "dots", "zigzag"):
        names.append(flower_pot(kind, False).save(folder, "r10_pot_" + kind))
        names.append(flower_pot(kind, True).save(folder, "r10_pot_%s_note" % kind))
    names.append(watering_list().save(folder, "r10_watering_list"))
    return names

