"""Pictures drawn for rooms 11 to 20 alone (written into content/sprites/objects/); room 21 has a
module of its own, art_rooms_21_21.py.

Run through scripts/make_sprites.py. Flat shapes from the shared palette, nothing that
SDL_image's rasteriser cannot draw (see svgkit).
"""

import math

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
    save(trunk(), "r13_trunk")
    save(fruit_crate(), "r14_fruit_crate")
    save(corkboard(False), "r15_corkboard")
    save(corkboard(True), "r15_corkboard_poster")
    save(poster_rolled(), "r15_poster_rolled")
    save(poster_big(), "r15_poster")
    save(lantern(False), "r16_lantern_off")
    save(lantern(True), "r16_lantern_on")
    for kind in ("circle", "triangle", "square", "diamond", "cross", "ring", "blank"):
        save(shape_badge(kind), "r16_badge_" + kind)
    save(log_book(False), "r16_log")
    save(log_book(True), "r16_log_page")
    save(boiler(), "r17_boiler")
    save(knob(), "r17_knob")
    save(knob_ring(), "r17_knob_ring")
    for kind in TOOLS:
        save(tool(kind), "r17_tool_" + kind)
    save(toolbox(), "r17_toolbox")
    save(toggle_switch(True), "r18_switch_up")
    save(toggle_switch(False), "r18_switch_down")
    save(card_reader(False), "r18_reader")
    save(card_reader(True), "r18_reader_card")
    save(key_card(), "r18_key_card")
    save(box_cover(), "r18_box_cover")
    save(window_pane(True), "r18_pane_lit")
    save(window_pane(False), "r18_pane_dark")
    save(screw_pad(), "r19_screw")
    save(dead_bulb(), "r20_bulb_dead")
    save(shadow_bird(), "r13_shadow_bird")
    save(shadow_cat(), "r13_shadow_cat")
    return names


# ---- room 12: the crate in front of the hollow bricks --------------------------------------------


def crate():
    """Two wooden crates of planks stacked on the floor, as tall as a cupboard."""
    s = Svg(260, 500)

    def one(g, y, h):
        g.rect(6, y + 6, 248, h - 12, rx=10, fill="caramel", stroke="ink", width=5)
        for ly in range(y + 50, y + h - 20, 48):
            g.line(14, ly, 246, ly, stroke="wood", width=5)
        g.rect(6, y + 6, 34, h - 12, rx=8, fill="wood", stroke="ink", width=5)
        g.rect(220, y + 6, 34, h - 12, rx=8, fill="wood", stroke="ink", width=5)
        g.path("M40 %d L220 %d" % (y + h - 30, y + 30), stroke="wood", width=22)
        g.path("M40 %d L220 %d" % (y + h - 30, y + 30), stroke="ink", width=4)

    one(s, 0, 240)
    one(s, 240, 260)
    return s


def sconce_in_draught(r, x, y):
    """A wall candle whose flame leans right, blown by air from low on the wall to its left."""
    r.rect(x - 14, y, 28, 120, r.calm("grey_dark", 0.3), rx=6)
    r.path("M%d %dc50 -10 90 -70 96 -110c-34 22 -80 50 -96 110z" % (x, y), r.calm("sun", 0.1))
    r.circle(x + 30, y - 40, 120, "light", opacity=0.18)


# ---- room 13: the puppet trunk ------------------------------------------------------------------


def trunk():
    """The puppeteer's trunk, shut, with two straps and a brass clasp."""
    s = Svg(300, 250)
    s.rect(8, 80, 284, 162, rx=14, fill="coral_dark", stroke="ink", width=5)
    s.path("M8 96 Q150 -10 292 96 Z", fill="coral", stroke="ink", width=5)
    for x in (58, 222):
        s.rect(x, 40, 22, 202, rx=4, fill="sun_dark", stroke="ink", width=4)
    s.rect(128, 84, 44, 50, rx=8, fill="sun", stroke="ink", width=5)
    s.circle(150, 112, 7, fill="ink")
    return s


def shadow_bird():
    """A bird cut-out in the style of the other shadow puppets (300 x 240)."""
    s = Svg(300, 240)
    d = ("M40 150 C70 110 120 100 160 110 C170 70 200 50 230 60 L270 50 L240 78 C250 110 230 150 190 165"
         " L170 200 L150 170 C110 180 70 175 40 150 Z M120 110 C110 60 140 30 170 20 C160 60 160 90 150 110 Z")
    s.path(d, fill="ink", opacity=0.85)
    return s


# ---- room 14: the greengrocer's crate ------------------------------------------------------------


def fruit_crate():
    """A low slatted crate heaped with apples, a chalk tag hanging on its front."""
    s = Svg(300, 230)
    for x, y in ((70, 86), (130, 70), (190, 78), (246, 92), (100, 100), (160, 96), (220, 104)):
        s.circle(x, y, 34, fill="coral", stroke="ink", width=4)
        s.path("M%d %d q8 -20 22 -22" % (x, y - 30), stroke="sage_dark", width=6)
    s.rect(10, 110, 280, 112, rx=10, fill="caramel", stroke="ink", width=5)
    for y in (146, 184):
        s.line(18, y, 282, y, stroke="wood", width=5)
    s.rect(100, 128, 100, 74, rx=8, fill="teal_deep", stroke="ink", width=4)
    s.line(150, 110, 150, 128, stroke="ink", width=4)
    return s


# ---- room 15: the radio poster -------------------------------------------------------------------


def _cork(s, w, h):
    s.rect(6, 6, w - 12, h - 12, rx=12, fill="wood", stroke="ink", width=5)
    s.rect(26, 26, w - 52, h - 52, rx=6, fill="caramel")
    for x, y in ((60, 70), (250, 110), (90, 330), (240, 360), (160, 220)):
        s.circle(x, y, 4, fill="wood_dark")


def _radio_waves(s, cx, cy, scale):
    s.circle(cx, cy, 8 * scale, fill="cream")
    for r in (18, 30):
        s.path("M%s %s A%s %s 0 0 1 %s %s" % (cx + r * scale * 0.7, cy - r * scale * 0.7, r * scale, r * scale,
                                              cx + r * scale * 0.7, cy + r * scale * 0.7), stroke="cream", width=5)
        s.path("M%s %s A%s %s 0 0 0 %s %s" % (cx - r * scale * 0.7, cy - r * scale * 0.7, r * scale, r * scale,
                                              cx - r * scale * 0.7, cy + r * scale * 0.7), stroke="cream", width=5)


def corkboard(with_poster):
    """The notice board by the door: bare, or with the radio poster pinned on it (too small to
    read from across the room; its close-up shows the dials)."""
    s = Svg(320, 420)
    _cork(s, 320, 420)
    if with_poster:
        s.rect(56, 50, 208, 320, rx=4, fill="paper", stroke="ink", width=4)
        s.rect(72, 66, 176, 40, rx=6, fill="coral")
        _radio_waves(s, 160, 86, 0.6)
        for x, y in ((112, 160), (208, 160), (112, 270), (208, 270)):
            s.circle(x, y, 30, fill="grey", stroke="ink", width=3)
            s.circle(x, y + 46, 9, fill="grey_dark")
        for x in (56, 264):
            s.circle(x, 50, 7, fill="sun", stroke="ink", width=3)
    else:
        s.circle(160, 60, 9, fill="sun", stroke="ink", width=3)
    return s


def poster_rolled():
    """The poster rolled up tight, a band round its middle (in a box tall enough for a finger)."""
    s = Svg(280, 132)
    s.rect(20, 34, 240, 64, rx=8, fill="paper", stroke="ink", width=5)
    s.ellipse(22, 66, 14, 32, fill="sand", stroke="ink", width=5)
    s.ellipse(22, 66, 5, 12, fill="caramel")
    s.rect(124, 32, 30, 68, rx=4, fill="coral", stroke="ink", width=4)
    return s


def poster_big():
    """The radio poster seen close: a coral title bar with radio waves, room for four dials."""
    s = Svg(420, 560)
    s.rect(14, 20, 392, 532, rx=6, fill="caramel", opacity=0.4)
    s.rect(10, 10, 392, 532, rx=6, fill="paper", stroke="ink", width=5)
    s.rect(40, 40, 332, 60, rx=10, fill="coral")
    _radio_waves(s, 206, 70, 0.9)
    for x, y in ((40, 20), (372, 20), (40, 530), (372, 530)):
        s.circle(x, y, 8, fill="sun", stroke="ink", width=3)
    return s


# ---- room 16: the keeper's lanterns and his log --------------------------------------------------


def lantern(lit):
    """A ship's lantern: dark glass when out; lit, bright glass inside a ring of rays so that
    every blink reads at a glance."""
    s = Svg(220, 280)
    if lit:
        s.circle(110, 140, 104, fill="light", opacity=0.55)
        for i in range(12):
            a = math.radians(i * 30)
            s.line(110 + 80 * math.cos(a), 140 + 80 * math.sin(a), 110 + 104 * math.cos(a),
                   140 + 104 * math.sin(a), stroke="sun", width=8)
    s.rect(86, 18, 48, 22, rx=8, fill="grey_dark", stroke="ink", width=5)
    s.path("M60 60 L160 60 L150 44 L70 44 Z", fill="grey_dark", stroke="ink", width=5)
    s.rect(64, 60, 92, 150, rx=10, fill="sun" if lit else "sky_dark", stroke="ink", width=5)
    if lit:
        s.ellipse(110, 132, 22, 40, fill="white")
    for x in (88, 132):
        s.line(x, 62, x, 208, stroke="ink", width=4)
    s.rect(52, 210, 116, 36, rx=10, fill="grey_dark", stroke="ink", width=5)
    return s


def shape_badge(kind):
    """A round brass badge with a shape on it: the second cue beside a lantern's place."""
    s = Svg(100, 100)
    s.circle(50, 50, 44, fill="cream", stroke="ink", width=5)
    if kind == "circle":
        s.circle(50, 50, 22, fill="ink")
    elif kind == "triangle":
        s.poly([50, 24, 76, 70, 24, 70], fill="ink")
    elif kind == "square":
        s.rect(29, 29, 42, 42, rx=3, fill="ink")
    elif kind == "diamond":
        s.poly([50, 22, 76, 50, 50, 78, 24, 50], fill="ink")
    elif kind == "cross":
        s.rect(42, 22, 16, 56, rx=3, fill="ink")
        s.rect(22, 42, 56, 16, rx=3, fill="ink")
    elif kind == "ring":
        s.circle(50, 50, 20, stroke="ink", width=10)
    return s


def log_book(open_page):
    """The keeper's log: shut on the barrel, or open at the page that lists the lanterns by
    their badges, top to bottom."""
    if not open_page:
        s = Svg(240, 120)
        s.rect(10, 20, 220, 84, rx=10, fill="teal_dark", stroke="ink", width=5)
        s.rect(20, 96, 200, 14, rx=4, fill="paper", stroke="ink", width=4)
        s.rect(104, 20, 32, 84, fill="teal_deep")
        return s
    s = Svg(300, 400)
    s.rect(8, 8, 284, 384, rx=12, fill="teal_dark", stroke="ink", width=5)
    s.rect(24, 22, 252, 356, rx=6, fill="paper", stroke="ink", width=4)
    for y in (110, 190, 270):
        s.line(44, y, 256, y, stroke="sand", width=4)
    return s


def lighthouse(r):  # 16: the keeper's lanterns; his log lies on the barrel
    p.wall_waves(r, step=120)
    p.floor_planks(r)
    p.porthole(r, 920, 1000)
    p.barrel(r, 150)


# ---- room 17: the boiler and its four knobs -----------------------------------------------------


def boiler():
    """A standing boiler: a round-topped tank with a pressure gauge in the red, a fire window
    glowing at its foot, feet on the floor and its flue going up."""
    s = Svg(280, 700)
    s.rect(116, 0, 48, 120, fill="grey_dark", stroke="ink", width=5)
    s.rect(20, 100, 240, 560, rx=110, fill="teal", stroke="ink", width=6)
    s.rect(20, 300, 240, 16, fill="teal_dark")
    s.rect(20, 470, 240, 16, fill="teal_dark")
    s.circle(140, 220, 52, fill="cream", stroke="ink", width=6)
    for i in range(7):
        a = math.radians(150 + i * 40)
        s.line(140 + 38 * math.cos(a), 220 + 38 * math.sin(a), 140 + 46 * math.cos(a), 220 + 46 * math.sin(a),
               stroke="coral_dark" if i >= 5 else "ink", width=8 if i >= 5 else 4)
    # The needle stands in the red at the top of the scale: the boiler roars. It points between
    # the knobs' eighth turns, so it does not read as a setting for them.
    s.line(140, 220, 168, 236, stroke="coral_dark", width=7)
    s.circle(140, 220, 8, fill="ink")
    s.rect(70, 520, 140, 100, rx=18, fill="ink")
    s.path("M95 610 C90 570 120 560 115 530 C140 555 130 575 140 590 C150 565 170 560 165 540 C190 570 185 600 180 610 Z",
           fill="sun")
    s.path("M120 610 C118 590 135 585 140 570 C150 590 160 595 158 610 Z", fill="light")
    for x in (44, 204):
        s.rect(x, 650, 32, 46, rx=6, fill="grey_dark", stroke="ink", width=5)
    return s


def knob():
    """A boiler knob seen from the front: a ridged grip with a white pointer to the top."""
    s = Svg(160, 160)
    s.circle(80, 80, 70, fill="grey_deep", stroke="ink", width=6)
    s.rect(64, 14, 32, 132, rx=14, fill="grey_dark", stroke="ink", width=5)
    s.poly([80, 12, 94, 44, 66, 44], fill="white", stroke="ink", width=4)
    return s


def knob_ring():
    """The plate behind a knob: eight positions, the top one marked larger."""
    s = Svg(200, 200)
    s.circle(100, 100, 94, fill="cream", stroke="ink", width=5)
    for i in range(8):
        a = math.radians(-90 + i * 45)
        r = 9 if i == 0 else 6
        s.circle(100 + 82 * math.cos(a), 100 + 82 * math.sin(a), r, fill="ink")
    return s


def hammer(s):
    s.rect(43, 34, 14, 60, rx=5, fill="wood", stroke="ink", width=4)
    s.rect(16, 10, 68, 28, rx=6, fill="grey_dark", stroke="ink", width=4)
    s.rect(16, 10, 18, 28, rx=5, fill="grey_deep", stroke="ink", width=4)


def screwdriver(s):
    s.rect(46, 6, 8, 52, fill="grey", stroke="ink", width=3)
    s.rect(37, 52, 26, 42, rx=11, fill="coral", stroke="ink", width=4)
    s.line(46, 60, 46, 86, stroke="coral_dark", width=4)
    s.line(54, 60, 54, 86, stroke="coral_dark", width=4)


def spanner(s):
    s.rect(42, 40, 16, 54, rx=7, fill="grey", stroke="ink", width=4)
    s.path("M26 8 L26 30 A24 24 0 0 0 74 30 L74 8 L60 8 L60 28 A10 10 0 0 1 40 28 L40 8 Z",
           fill="grey", stroke="ink", width=4)


def pliers(s):
    for x in (30, 70):
        s.line(50, 46, x, 94, stroke="ink", width=14)
        s.line(50, 50, x, 92, stroke="teal", width=7)
    s.poly([41, 48, 50, 48, 49, 6, 43, 10], fill="grey", stroke="ink", width=4)
    s.poly([50, 48, 59, 48, 57, 10, 51, 6], fill="grey", stroke="ink", width=4)
    s.circle(50, 48, 7, fill="grey_dark", stroke="ink", width=3)


TOOLS = {"hammer": hammer, "screwdriver": screwdriver, "spanner": spanner, "pliers": pliers}


def tool(kind):
    """One of the repairman's tools, standing upright: the mark under a knob and a tool in his box."""
    s = Svg(100, 100)
    TOOLS[kind](s)
    return s


def toolbox():
    """The repairman's red toolbox with its handle up."""
    s = Svg(260, 170)
    s.path("M80 54 L80 18 L180 18 L180 54", stroke="ink", width=12)
    s.path("M80 54 L80 18 L180 18 L180 54", stroke="grey", width=5)
    s.rect(10, 50, 240, 112, rx=12, fill="coral", stroke="ink", width=5)
    s.rect(10, 50, 240, 30, rx=10, fill="coral_dark", stroke="ink", width=5)
    s.rect(112, 72, 36, 24, rx=5, fill="sun", stroke="ink", width=4)
    return s


# ---- room 18: the switch box and its key card -------------------------------------------------


def toggle_switch(up):
    """A toggle switch on a square plate: the lever up (a light knob at the top) or down (a dark
    knob at the bottom), so its position reads without its colour."""
    s = Svg(140, 140)
    s.rect(8, 8, 124, 124, rx=16, fill="cream", stroke="ink", width=5)
    s.rect(52, 30, 36, 80, rx=18, fill="grey_dark", stroke="ink", width=4)
    if up:
        s.line(70, 70, 70, 34, stroke="ink", width=14)
        s.circle(70, 32, 17, fill="sun", stroke="ink", width=5)
    else:
        s.line(70, 70, 70, 106, stroke="ink", width=14)
        s.circle(70, 108, 17, fill="grey_deep", stroke="ink", width=5)
    return s


def card_reader(with_card):
    """The card reader on the wall: an empty slot under a cross; with the key card in, the card
    stands in the slot under a tick."""
    s = Svg(200, 260)
    s.rect(10, 10, 180, 240, rx=16, fill="grey", stroke="ink", width=5)
    s.circle(100, 62, 30, fill="sage" if with_card else "coral", stroke="ink", width=5)
    if with_card:
        s.path("M86 62 L97 74 L116 50", stroke="white", width=8)
    else:
        s.path("M88 50 L112 74 M112 50 L88 74", stroke="white", width=8)
    s.rect(40, 150, 120, 20, rx=6, fill="ink")
    if with_card:
        s.rect(52, 104, 96, 56, rx=8, fill="cream", stroke="ink", width=4)
        s.rect(64, 116, 26, 20, rx=4, fill="sun", stroke="ink", width=3)
    return s


def key_card():
    """The switch box's key card: a plastic card with a chip and a stripe, in a box wide and tall
    enough for a finger."""
    s = Svg(150, 132)
    s.rect(8, 22, 134, 88, rx=12, fill="cream", stroke="ink", width=5)
    s.rect(8, 40, 134, 16, fill="teal")
    s.rect(24, 66, 34, 28, rx=5, fill="sun", stroke="ink", width=4)
    s.line(72, 80, 124, 80, stroke="grey_dark", width=5)
    return s


def window_pane(lit):
    """A pane of the window across the yard: a lit one shows its lamp hanging in the light, a dark
    one the night sky and the moon, so that the two differ in shape as well as in colour."""
    s = Svg(124, 140)
    if lit:
        s.rect(0, 0, 124, 140, fill="light")
        s.line(62, 0, 62, 50, stroke="ink", width=5)
        s.path("M40 50 L84 50 L100 86 L24 86 Z", fill="sun_dark", stroke="ink", width=5)
        s.circle(62, 96, 12, fill="white", stroke="ink", width=4)
    else:
        s.rect(0, 0, 124, 140, fill="sky_dark")
        s.circle(70, 60, 26, fill="cream")
        s.circle(84, 50, 24, fill="sky_dark")
        s.circle(30, 104, 4, fill="cream")
        s.circle(96, 116, 3, fill="cream")
    return s


def box_cover():
    """The switch box's locked cover, with a warning flash: no power behind it."""
    s = Svg(480, 440)
    s.rect(8, 8, 464, 424, rx=24, fill="grey", stroke="ink", width=6)
    s.rect(34, 34, 412, 372, rx=16, fill="grey_dark")
    for x in range(40, 440, 60):
        s.poly([x, 380, x + 30, 380, x + 60, 406, x + 30, 406], fill="sun")
    s.poly([252, 110, 196, 236, 240, 236, 222, 330, 290, 196, 246, 196, 270, 110], fill="sun", stroke="ink", width=5)
    for x, y in ((40, 40), (440, 40), (40, 400), (440, 400)):
        s.circle(x, y, 9, fill="grey_deep")
    return s


# ---- room 19: the vent and its shape lock ------------------------------------------------------


def screw_pad():
    """A screw head in the middle of a clear square: the square is the finger's target."""
    s = Svg(136, 136)
    s.circle(68, 68, 28, fill="grey", stroke="ink", width=5)
    s.line(52, 52, 84, 84, stroke="ink", width=6)
    s.line(84, 52, 52, 84, stroke="ink", width=6)
    return s


# ---- room 20: the dark cellar ---------------------------------------------------------------------


def dead_bulb():
    """A bare bulb hanging from its cord, burnt out: grey glass, a broken filament."""
    s = Svg(120, 420)
    s.line(60, 0, 60, 250, stroke="ink", width=6)
    s.rect(40, 240, 40, 50, rx=6, fill="grey_dark", stroke="ink", width=5)
    s.circle(60, 340, 52, fill="grey", stroke="ink", width=5)
    s.path("M44 320 L52 340 L60 322", stroke="grey_deep", width=4)
    s.path("M66 330 L72 342 L78 322", stroke="grey_deep", width=4)
    return s


def cave(r):  # 20: the torch finds the digits; no light but the torch's
    p.wall_bricks(r, bw=260, bh=150)
    p.floor_stone(r)
    r.rect(0, 0, p.W, p.FLOOR_Y, "ink", opacity=0.6)


def utility_room(r):  # 19: the vent cover and the shape lock
    p.wall_tiles(r, 130)
    p.floor_tiles(r, 130)
    p.pipes(r, 160, "grey")
    p.washer(r, 20)


def boiler_room(r):  # 17: the boiler and its knobs are drawn as puzzle objects
    p.wall_plates(r)
    p.floor_tiles(r)
    p.pipes(r, 742, "coral_dark")


def shadow_cat():
    """A sitting cat cut-out in the style of the other shadow puppets (300 x 240): pointed ears,
    a round head, two front legs down to its paws and its tail curled round them."""
    s = Svg(300, 240)
    d = ("M112 228 L112 150 C96 128 100 96 118 84 L112 40 L140 66 C150 62 162 62 172 66 L200 40 L194 84"
         " C212 96 214 128 198 150 C214 168 222 196 218 228 Z"
         " M120 228 L120 170 L136 170 L136 228 Z M176 228 L176 170 L192 170 L192 228 Z"
         " M214 222 C260 224 276 200 262 172 C254 158 240 160 236 170 C250 172 254 196 214 206 Z")
    s.path(d, fill="ink", opacity=0.85)
    return s


def stone_room(r):  # 12: the draught from behind the crate
    p.wall_bricks(r, bw=220, bh=120)
    p.floor_stone(r)
    sconce_in_draught(r, 140, 560)
    p.sconce(r, 940, 560)
    p.barrel(r, 950)


# Room number -> (wall colour, floor colour, furnishing), read by make_backgrounds.
BACKGROUNDS = {
    12: ("grey", "grey_dark", stone_room),
    16: ("sky", "wood", lighthouse),
    17: ("coral", "grey", boiler_room),
    19: ("sky", "sand", utility_room),
    20: ("ink", "grey_dark", cave),
}
