"""Shared pieces for the room backgrounds: wall patterns, floors and furnishings.

A background is calm on purpose: no outlines, tones close to the wall colour, and the middle
of the room (where the door and the puzzle stand) left clear. Every colour is a palette colour
or a palette colour mixed towards the room's wall, so all 42 rooms share one look.

Layout of the 1080 x 1920 room: wall from the top down to the skirting at FLOOR_Y, floor below.
The clear zone is x 300..780 from y 560 to the floor; furnishings stand left of x 290 or right
of x 790, or hang high on the wall above y 520.
"""

from svgkit import Svg, col, num

W, H = 1080, 1920
FLOOR_Y = 1420


def mix(a, b, t):
    """The colour t of the way from a to b (palette names or hex)."""
    a, b = col(a), col(b)
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


class Room:
    """A background under construction with the tones of one room."""

    def __init__(self, wall, floor):
        self.s = Svg(W, H)
        self.wall = mix("cream", wall, 0.5)
        self.wall2 = mix(self.wall, "ink", 0.06)
        self.wall3 = mix(self.wall, "ink", 0.14)
        self.floor = mix("cream", floor, 0.7)
        self.floor2 = mix(self.floor, "ink", 0.1)
        self.floor3 = mix(self.floor, "ink", 0.2)
        self.s.rect(0, 0, W, FLOOR_Y, fill=self.wall)
        self.s.rect(0, FLOOR_Y, W, H - FLOOR_Y, fill=self.floor)

    def calm(self, c, t=0.3):
        """A furnishing colour: the palette colour pulled a little towards the wall."""
        return mix(c, self.wall, t)

    def shade(self, c, t=0.18):
        return mix(self.calm(c), "ink", t)

    def path(self, d, fill, **kw):
        self.s.path(d, fill=fill, **kw)

    def rect(self, x, y, w, h, fill, rx=0, **kw):
        self.s.rect(x, y, w, h, rx=rx, fill=fill, **kw)

    def circle(self, x, y, r, fill, **kw):
        self.s.circle(x, y, r, fill=fill, **kw)

    def finish(self):
        # Skirting board and a soft shadow where wall meets floor.
        self.s.rect(0, FLOOR_Y - 34, W, 40, fill=mix(self.wall, "cream", 0.5))
        self.s.rect(0, FLOOR_Y + 6, W, 18, fill=self.floor2)
        return self.s


# ---- wall patterns ---------------------------------------------------------------------------


def wall_stripes(r, step=90, width=36):
    r.path("".join("M%d 0h%dv%dh-%dz" % (x, width, FLOOR_Y, width) for x in range(20, W, step)), r.wall2)


def wall_dots(r, step=120):
    d = []
    for row, y in enumerate(range(80, FLOOR_Y - 60, step)):
        for x in range(60 + (step // 2 if row % 2 else 0), W, step):
            d.append("M%d %da9 9 0 1 0 18 0a9 9 0 1 0 -18 0z" % (x - 9, y))
    r.path("".join(d), r.wall2)


def wall_diamonds(r, step=140):
    d = []
    for row, y in enumerate(range(70, FLOOR_Y - 60, step // 2 + 20)):
        for x in range(0 + (step // 2 if row % 2 else 0), W + step, step):
            d.append("M%d %dl22 -30l22 30l-22 30z" % (x - 22, y))
    r.path("".join(d), r.wall2)


def wall_bricks(r, bw=150, bh=64, top=0):
    d = []
    for row, y in enumerate(range(top, FLOOR_Y - 30, bh)):
        off = (bw // 2) if row % 2 else 0
        for x in range(-off, W, bw):
            d.append("M%d %dh%dv%dh-%dz" % (x + 5, y + 5, bw - 10, bh - 10, bw - 10))
    r.path("".join(d), r.wall2)


def wall_tiles(r, size=110, top=0, bottom=FLOOR_Y):
    d = []
    for y in range(top, bottom, size):
        for x in range(0, W, size):
            d.append("M%d %dh%dv%dh-%dz" % (x + 4, y + 4, size - 8, min(size, bottom - y) - 8, size - 8))
    r.path("".join(d), r.wall2)


def wall_planks(r, step=120):
    r.path("".join("M%d 0h6v%dh-6z" % (x, FLOOR_Y) for x in range(step, W, step)), r.wall3)


def wall_waves(r, step=150):
    d = []
    for y in range(120, FLOOR_Y - 100, step):
        d.append("M0 %d" % y + "".join("q45 -30 90 0t90 0" for _ in range(6)))
    r.s.path("".join(d), stroke=r.wall2, width=14)


def wall_grid(r, step=180, width=10):
    d = "".join("M%d 0h%dv%dh-%dz" % (x, width, FLOOR_Y, width) for x in range(step, W, step))
    d += "".join("M0 %dh%dv%dh-%dz" % (y, W, width, W) for y in range(step, FLOOR_Y, step))
    r.path(d, r.wall3)


def wall_plates(r):
    d, dots = [], []
    for y in range(0, FLOOR_Y, 360):
        for x in range(0, W, 360):
            d.append("M%d %dh340v340h-340z" % (x + 10, y + 10))
            for dx, dy in ((30, 30), (330, 30), (30, 330), (330, 330)):
                dots.append("M%d %da8 8 0 1 0 16 0a8 8 0 1 0 -16 0z" % (x + dx - 8, y + dy))
    r.path("".join(d), r.wall2)
    r.path("".join(dots), r.wall3)


def wall_stars(r, seed):
    import random

    rnd = random.Random(seed)
    d = []
    for _ in range(40):
        x, y, s = rnd.randrange(20, W - 20), rnd.randrange(20, 1000), rnd.choice((4, 6, 8))
        d.append("M%d %da%d %d 0 1 0 %d 0a%d %d 0 1 0 -%d 0z" % (x - s, y, s, s, 2 * s, s, s, 2 * s))
    r.path("".join(d), mix(r.wall, "cream", 0.7))


def wainscot(r, top=1000, colour=None):
    c = colour or r.wall3
    r.rect(0, top, W, FLOOR_Y - top, mix(r.wall, "cream", 0.25))
    r.rect(0, top, W, 22, c)
    d = "".join("M%d %dh%dv%dh-%dz" % (x + 30, top + 60, 150, FLOOR_Y - top - 130, 150) for x in range(0, W, 216))
    r.path(d, r.wall2)


def cornice(r):
    r.rect(0, 0, W, 44, r.wall3)
    r.rect(0, 44, W, 12, mix(r.wall, "cream", 0.4))


# ---- floors ----------------------------------------------------------------------------------


def floor_planks(r, step=70):
    d = []
    for i, y in enumerate(range(FLOOR_Y + 40, H, step)):
        d.append("M0 %dh%dv6h-%dz" % (y, W, W))
        for x in range(110 + (i % 3) * 140, W, 420):
            d.append("M%d %dh6v%dh-6z" % (x, y - step + 6, step - 6))
    r.path("".join(d), r.floor2)


def floor_checker(r, size=135):
    d = []
    for j, y in enumerate(range(FLOOR_Y + 24, H, size)):
        for i, x in enumerate(range(0, W, size)):
            if (i + j) % 2 == 0:
                d.append("M%d %dh%dv%dh-%dz" % (x, y, size, size, size))
    r.path("".join(d), r.floor2)


def floor_tiles(r, size=120):
    d = []
    for y in range(FLOOR_Y + 24, H, size):
        for x in range(0, W, size):
            d.append("M%d %dh%dv%dh-%dz" % (x + 5, y + 5, size - 10, size - 10, size - 10))
    r.path("".join(d), r.floor2)


def floor_stone(r):
    d = []
    for j, y in enumerate(range(FLOOR_Y + 30, H, 120)):
        off = 90 if j % 2 else 0
        for x in range(-off, W, 180):
            d.append("M%d %dh160a10 10 0 0 1 10 10v90a10 10 0 0 1 -10 10h-160a10 10 0 0 1 -10 -10v-90a10 10 0 0 1 10 -10z"
                     % (x + 10, y))
    r.path("".join(d), r.floor2)


def floor_tatami(r):
    d = []
    for y in range(FLOOR_Y + 40, H, 240):
        d.append("M0 %dh%dv10h-%dz" % (y, W, W))
    for x in range(270, W, 540):
        d.append("M%d %dh10v%dh-10z" % (x, FLOOR_Y + 40, H - FLOOR_Y))
    r.path("".join(d), r.floor3)


def floor_carpet(r, border="coral"):
    r.rect(60, FLOOR_Y + 90, W - 120, H - FLOOR_Y - 150, mix(r.floor, r.calm(border), 0.35), rx=30)
    r.rect(100, FLOOR_Y + 130, W - 200, H - FLOOR_Y - 230, r.floor, rx=20)


def floor_runner(r, colour="coral"):
    c = r.calm(colour, 0.2)
    r.path("M420 %dh240l160 %dh-560z" % (FLOOR_Y + 20, H - FLOOR_Y), c)
    r.path("M450 %dh180l150 %dh-480z" % (FLOOR_Y + 20, H - FLOOR_Y), mix(c, "sun", 0.25), opacity=0.6)


# ---- furnishings -----------------------------------------------------------------------------


def window(r, x, y, w, h, view="sky", curtains=None):
    frame = mix(r.wall, "cream", 0.7)
    r.rect(x - 16, y - 16, w + 32, h + 32, frame, rx=14)
    r.rect(x, y, w, h, r.calm(view, 0.2), rx=6)
    r.path("M%d %dq%d -60 %d 0z" % (x, y + h, w // 2, w), r.calm("sage", 0.3))
    r.rect(x + w // 2 - 8, y, 16, h, frame)
    r.rect(x, y + h // 2 - 8, w, 16, frame)
    r.rect(x - 30, y + h + 10, w + 60, 24, mix(frame, "ink", 0.08), rx=8)
    if curtains:
        c = r.calm(curtains, 0.25)
        r.path("M%d %dh%dq-10 %d 30 %dh-%dz" % (x - 50, y - 40, w // 3, h // 2, h + 60, w // 3 + 30), c)
        r.path("M%d %dh-%dq10 %d -30 %dh%dz" % (x + w + 50, y - 40, w // 3, h // 2, h + 60, w // 3 + 30), c)
        r.rect(x - 70, y - 50, w + 140, 16, r.shade("wood"), rx=8)


def picture(r, x, y, w, h, art="sun", frame="wood"):
    r.rect(x - 14, y - 14, w + 28, h + 28, r.calm(frame), rx=8)
    r.rect(x, y, w, h, mix(r.wall, "cream", 0.6))
    r.path("M%d %dl%d %dl%d %dl%d %dz" % (x, y + h, w // 3, -h // 2, w // 4, h // 4, w - w // 3 - w // 4, h // 4),
           r.calm("sage", 0.35))
    r.circle(x + w * 0.72, y + h * 0.32, min(w, h) * 0.12, r.calm(art, 0.3))


def mirror(r, x, y, rad):
    r.circle(x, y, rad + 16, r.calm("sun_dark", 0.3))
    r.circle(x, y, rad, mix(r.calm("sky", 0.4), "cream", 0.4))
    r.s.path("M%d %dl%d -%d" % (x - rad // 2, y + rad // 3, rad // 2, rad // 2), stroke="cream", width=12, opacity=0.6)


def plant(r, x, y=FLOOR_Y, pot="coral", size=1.0):
    k = size
    leaf = r.calm("sage", 0.15)
    leaf2 = r.shade("sage", 0.15)
    for d, c in (("M0 -150 C-90 -200 -110 -300 -100 -360 C-40 -320 -10 -240 0 -150z", leaf2),
                 ("M0 -150 C80 -220 110 -300 90 -380 C30 -330 0 -250 0 -150z", leaf),
                 ("M0 -150 C-20 -260 -10 -380 20 -440 C50 -360 30 -250 0 -150z", leaf)):
        r.s.raw('<g transform="translate(%d %d) scale(%s)">' % (x, y, num(k)))
        r.path(d, c)
        r.s.raw("</g>")
    r.path("M%d %dh%dl-%d %dh-%dz" % (x - 70 * k, y - 160 * k, 140 * k, 16 * k, 160 * k, 108 * k), r.calm(pot))
    r.rect(x - 80 * k, y - 180 * k, 160 * k, 30 * k, r.shade(pot), rx=8)


def floor_lamp(r, x, shade_colour="sun"):
    r.rect(x - 6, FLOOR_Y - 560, 12, 540, r.shade("wood"))
    r.rect(x - 60, FLOOR_Y - 24, 120, 20, r.shade("wood"), rx=10)
    r.path("M%d %dh100l40 130h-180z" % (x - 50, FLOOR_Y - 700), r.calm(shade_colour, 0.2))
    r.path("M%d %dh180l-90 260z" % (x - 90, FLOOR_Y - 570), "light", opacity=0.25)


def pendant(r, x, drop=300, colour="sun"):
    r.rect(x - 3, 0, 6, drop, r.wall3)
    r.path("M%d %dh60l50 90h-160z" % (x - 30, drop), r.calm(colour, 0.2))
    r.circle(x, drop + 96, 16, "light")


def armchair(r, x, colour="teal"):
    c, d = r.calm(colour), r.shade(colour)
    y = FLOOR_Y
    r.rect(x - 120, y - 330, 240, 240, c, rx=50)
    r.rect(x - 150, y - 200, 300, 130, d, rx=40)
    r.rect(x - 170, y - 240, 70, 190, c, rx=30)
    r.rect(x + 100, y - 240, 70, 190, c, rx=30)
    r.rect(x - 140, y - 60, 20, 60, r.shade("wood"))
    r.rect(x + 120, y - 60, 20, 60, r.shade("wood"))


def side_table(r, x, top_item=None):
    y = FLOOR_Y
    r.rect(x - 90, y - 260, 180, 24, r.calm("wood"), rx=8)
    r.rect(x - 70, y - 236, 16, 236, r.shade("wood"))
    r.rect(x + 54, y - 236, 16, 236, r.shade("wood"))
    if top_item == "lamp":
        r.rect(x - 8, y - 360, 16, 100, r.shade("sun_dark"))
        r.path("M%d %dh60l30 80h-120z" % (x - 30, y - 430), r.calm("sun", 0.2))


def bookcase(r, x, w=240, h=700, top=None):
    y0 = FLOOR_Y - h if top is None else top
    r.rect(x, y0, w, FLOOR_Y - y0, r.shade("wood", 0.1), rx=8)
    colours = ["coral", "teal", "sun", "plum", "sky", "sage"]
    shelf_h = 170
    i = 0
    for sy in range(y0 + 20, FLOOR_Y - 60, shelf_h):
        bx = x + 20
        while bx < x + w - 50:
            bw = 26 + (i * 7) % 18
            bh = 110 + (i * 13) % 40
            r.rect(bx, sy + shelf_h - 20 - bh, bw, bh, r.calm(colours[i % len(colours)], 0.45))
            bx += bw + 6
            i += 1
        r.rect(x + 10, sy + shelf_h - 20, w - 20, 14, r.shade("wood", 0.25))


def coat_rack(r, x):
    c = r.shade("wood", 0.1)
    r.rect(x - 8, FLOOR_Y - 820, 16, 800, c)
    r.path("M%d %dh140l-70 -40z" % (x - 70, FLOOR_Y), c)
    for dx in (-60, 60):
        r.s.path("M%d %dq%d -10 %d -50" % (x, FLOOR_Y - 760, dx // 2, dx), stroke=c, width=12)
    r.path("M%d %dq-50 120 -20 260h120q20 -140 -30 -260z" % (x + 20, FLOOR_Y - 740), r.calm("coral", 0.35))
    r.circle(x, FLOOR_Y - 830, 14, c)


def crate(r, x, size=180, y=FLOOR_Y):
    c, d = r.calm("caramel"), r.shade("caramel")
    r.rect(x, y - size, size, size, c, rx=6)
    r.rect(x + 10, y - size + 10, size - 20, 20, d)
    r.rect(x + 10, y - 30, size - 20, 20, d)
    r.path("M%d %dL%d %dh20L%d %dz" % (x + 10, y - 30, x + size - 40, y - size + 30, x + 30, y - 30), d)


def barrel(r, x, y=FLOOR_Y):
    c, d = r.calm("wood"), r.shade("wood")
    r.path("M%d %dq-30 -130 0 -260h160q30 130 0 260z" % (x - 80, y), c)
    r.rect(x - 92, y - 200, 184, 16, d)
    r.rect(x - 92, y - 80, 184, 16, d)


def pipes(r, y, colour="grey"):
    c, d = r.calm(colour, 0.2), r.shade(colour, 0.1)
    r.rect(0, y, W, 34, c)
    for x in range(100, W, 300):
        r.rect(x, y - 8, 30, 50, d, rx=6)


def bench(r, x, w=240):
    r.rect(x, FLOOR_Y - 150, w, 30, r.calm("wood"), rx=8)
    r.rect(x + 20, FLOOR_Y - 120, 18, 120, r.shade("wood"))
    r.rect(x + w - 38, FLOOR_Y - 120, 18, 120, r.shade("wood"))


def pedestal(r, x, item="vase"):
    c = mix(r.wall, "cream", 0.55)
    r.rect(x - 70, FLOOR_Y - 380, 140, 380, c)
    r.rect(x - 90, FLOOR_Y - 400, 180, 30, mix(c, "ink", 0.08))
    if item == "vase":
        r.path("M%d %dc-60 -30 -60 -130 -20 -160h40c40 30 40 130 -20 160z" % (x, FLOOR_Y - 400), r.calm("teal", 0.2))
    else:
        r.circle(x, FLOOR_Y - 470, 60, r.calm("plum", 0.25))


def gear(r, x, y, rad, colour):
    import math

    d = []
    teeth = max(8, int(rad / 12))
    for i in range(teeth * 2):
        a = math.pi * i / teeth
        rr = rad if i % 2 == 0 else rad * 0.82
        d.append("%s%s %s" % ("M" if i == 0 else "L", num(x + rr * math.cos(a)), num(y + rr * math.sin(a))))
    r.path("".join(d) + "Z", r.calm(colour, 0.4))
    r.circle(x, y, rad * 0.3, r.wall)


def beams(r, top=0):
    """The roof beams, a V from the top corners; `top` lowers them, to start under the top bar."""
    c = r.shade("wood", 0.05)
    r.path("M0 %dh120l420 380l420 -380h120l-540 480z" % top, c)
    r.rect(0, top, W, 40, c)


def desk(r, x, w=360):
    r.rect(x, FLOOR_Y - 330, w, 34, r.calm("wood"), rx=8)
    r.rect(x + 14, FLOOR_Y - 296, 24, 296, r.shade("wood"))
    r.rect(x + w - 140, FLOOR_Y - 296, 126, 296, r.shade("wood", 0.1))
    for i in range(3):
        r.rect(x + w - 126, FLOOR_Y - 280 + i * 94, 98, 80, r.calm("wood", 0.4), rx=6)


def cabinet(r, x, w=220, h=520, colour="wood", doors=2, y=FLOOR_Y):
    c, d = r.calm(colour), r.shade(colour)
    r.rect(x, y - h, w, h, c, rx=10)
    dw = (w - 20 * (doors + 1)) / doors
    for i in range(doors):
        r.rect(x + 20 + i * (dw + 20), y - h + 20, dw, h - 60, d, rx=8)
        r.rect(x + 30 + i * (dw + 20), y - h + 30, dw - 20, h - 80, c, rx=6)


def curtains_stage(r, colour="rose"):
    c, d = r.calm(colour, 0.2), r.shade(colour, 0.12)
    r.rect(0, 0, W, 120, d)
    r.path("M0 100h260q-60 500 20 %dh-280z" % (FLOOR_Y - 100), c)
    r.path("M%d 100h-260q60 500 -20 %dh280z" % (W, FLOOR_Y - 100), c)
    r.path("".join("M%d 100q60 60 120 0z" % x for x in range(0, W, 120)), d)


def counter(r, y=FLOOR_Y, colour="sage"):
    top = y - 420
    r.rect(0, top, 280, 420, r.calm(colour), rx=0)
    r.rect(800, top, 280, 420, r.calm(colour))
    r.rect(0, top - 30, 290, 36, mix(r.wall, "cream", 0.6))
    r.rect(790, top - 30, 290, 36, mix(r.wall, "cream", 0.6))
    for x in (20, 150, 820, 950):
        r.rect(x, top + 30, 110, 350, r.shade(colour, 0.08), rx=8)


def pans(r, x):
    r.rect(x - 160, 420, 320, 14, r.shade("wood"), rx=7)
    for i, rad in enumerate((50, 64, 44)):
        cx = x - 100 + i * 100
        r.rect(cx - 6, 434, 12, 70, r.shade("grey", 0.2))
        r.circle(cx, 504 + rad, rad, r.calm("coral_dark", 0.35))


def speaker(r, x, h=420):
    c = r.shade("wood", 0.2)
    r.rect(x, FLOOR_Y - h, 200, h, c, rx=12)
    r.circle(x + 100, FLOOR_Y - h + 110, 60, mix(c, "ink", 0.2))
    r.circle(x + 100, FLOOR_Y - h + 290, 80, mix(c, "ink", 0.2))


def porthole(r, x, y, rad=110):
    r.circle(x, y, rad + 24, r.calm("grey_dark", 0.3))
    r.circle(x, y, rad, r.calm("sky", 0.25))
    r.path("M%d %dq%d -40 %d 0v%dh-%dz" % (x - rad, y + 30, rad, 2 * rad, rad - 30, 2 * rad), r.calm("teal", 0.3),
           opacity=0.7)


def console_desk(r, x, w=300):
    c = r.calm("sky_dark", 0.3)
    r.path("M%d %dh%dl40 -120h-%dz" % (x, FLOOR_Y - 300, w, w - 80), c)
    r.rect(x, FLOOR_Y - 300, w, 300, mix(c, "ink", 0.12))
    # A row of plain lamps, all alike, so that nothing on the desk reads as a colour code.
    for i in range(4):
        r.circle(x + 70 + i * 50, FLOOR_Y - 360, 12, r.calm("grey", 0.2))


def washer(r, x):
    c = mix(r.wall, "cream", 0.7)
    r.rect(x, FLOOR_Y - 320, 260, 320, c, rx=16)
    r.circle(x + 130, FLOOR_Y - 150, 90, mix(c, "ink", 0.12))
    r.circle(x + 130, FLOOR_Y - 150, 66, r.calm("sky", 0.35))
    r.rect(x + 20, FLOOR_Y - 300, 220, 40, mix(c, "ink", 0.06), rx=8)


def sconce(r, x, y):
    r.rect(x - 14, y, 28, 120, r.calm("grey_dark", 0.3), rx=6)
    r.path("M%d %dc-40 -50 -10 -110 0 -140c10 30 40 90 0 140z" % (x, y), r.calm("sun", 0.1))
    r.circle(x, y - 40, 120, "light", opacity=0.18)


def pigeonholes(r, x, y, cols=3, rows=4):
    c = r.calm("wood")
    r.rect(x, y, cols * 80 + 20, rows * 70 + 20, c, rx=8)
    for i in range(cols):
        for j in range(rows):
            r.rect(x + 20 + i * 80, y + 20 + j * 70, 60, 50, r.shade("wood", 0.3))
            if (i + j) % 2:
                r.rect(x + 26 + i * 80, y + 40 + j * 70, 48, 30, mix(r.wall, "cream", 0.6))


def globe(r, x):
    r.rect(x - 10, FLOOR_Y - 260, 20, 260, r.shade("wood"))
    r.rect(x - 80, FLOOR_Y - 24, 160, 24, r.shade("wood"), rx=10)
    r.circle(x, FLOOR_Y - 380, 130, r.calm("sky", 0.3))
    r.path("M%d %dq60 -40 100 20q-20 70 -90 60z" % (x - 80, FLOOR_Y - 420), r.calm("sage", 0.3))
    r.path("M%d %dq50 10 60 70q-60 10 -70 -30z" % (x + 20, FLOOR_Y - 340), r.calm("sage", 0.3))
    r.s.path("M%d %da150 150 0 0 1 0 300" % (x + 40, FLOOR_Y - 530), stroke=r.shade("sun_dark"), width=14)


def banner(r, x, colour):
    c = r.calm(colour, 0.25)
    r.rect(x - 110, 140, 220, 16, r.shade("wood"), rx=8)
    r.path("M%d 156h180v420l-90 -70l-90 70z" % (x - 90), c)
    r.path("M%d 190h120v320l-60 -45l-60 45z" % (x - 60), mix(c, "cream", 0.25))


def trunk(r, x):
    c, d = r.calm("coral_dark", 0.35), r.shade("coral_dark", 0.2)
    r.rect(x, FLOOR_Y - 220, 300, 220, c, rx=16)
    r.path("M%d %dq150 -110 300 0z" % (x, FLOOR_Y - 216), d)
    for dx in (50, 230):
        r.rect(x + dx, FLOOR_Y - 290, 20, 290, r.calm("sun_dark", 0.4))


def card_table(r, x, w=300):
    r.rect(x, FLOOR_Y - 300, w, 40, r.calm("sage_dark", 0.2), rx=14)
    r.rect(x + 30, FLOOR_Y - 260, 18, 260, r.shade("wood"))
    r.rect(x + w - 48, FLOOR_Y - 260, 18, 260, r.shade("wood"))


def lattice(r):
    d = []
    for x in range(-FLOOR_Y, W, 160):
        d.append("M%d 0l%d %d" % (x, FLOOR_Y, FLOOR_Y))
        d.append("M%d 0l-%d %d" % (x + FLOOR_Y, FLOOR_Y, FLOOR_Y))
    r.s.path("".join(d), stroke=r.wall2, width=14)


def bed(r, x, w=360, colour="sky"):
    c = r.calm(colour, 0.3)
    r.rect(x, FLOOR_Y - 420, 40, 420, r.calm("wood"), rx=12)
    r.rect(x, FLOOR_Y - 230, w, 180, c, rx=24)
    r.rect(x + 40, FLOOR_Y - 280, 140, 70, mix(c, "cream", 0.5), rx=30)
    r.rect(x + 20, FLOOR_Y - 60, 24, 60, r.shade("wood"))
    r.rect(x + w - 40, FLOOR_Y - 60, 24, 60, r.shade("wood"))


def fireplace(r, x, w=300):
    c = mix(r.wall, "cream", 0.6)
    r.rect(x - 20, FLOOR_Y - 560, w + 40, 40, mix(c, "ink", 0.08), rx=8)
    r.rect(x, FLOOR_Y - 520, w, 520, c)
    r.rect(x + 50, FLOOR_Y - 330, w - 100, 330, r.shade("wood", 0.45), rx=10)
    # The fire burns on logs high in the hearth, clear of the How to button below it.
    r.rect(x + 90, FLOOR_Y - 170, w - 180, 26, r.calm("wood", 0.2), rx=13)
    r.path("M%d %dc-40 -50 -10 -110 10 -150c20 50 60 90 10 150z" % (x + w // 2, FLOOR_Y - 170), r.calm("sun", 0.1))


def towel_rail(r, x, y, colour="teal"):
    r.rect(x, y, 220, 14, r.calm("grey_dark", 0.3), rx=7)
    r.path("M%d %dh160v260l-20 -20l-20 20l-20 -20l-20 20l-20 -20l-20 20l-20 -20l-20 20z" % (x + 30, y + 14),
           r.calm(colour, 0.2))
    r.rect(x + 30, y + 200, 160, 20, mix(r.calm(colour, 0.2), "cream", 0.4))


def bunting(r, y, colours=("coral", "sun", "teal", "plum", "sky")):
    r.s.path("M0 %dq540 120 1080 0" % y, stroke=r.wall3, width=6)
    for i, x in enumerate(range(40, W, 100)):
        t = x / W
        yy = y + 4 * 60 * t * (1 - t) * 2
        r.path("M%d %dh60l-30 70z" % (x - 30, yy), r.calm(colours[i % len(colours)], 0.2))


def spools(r, x, y):
    r.rect(x, y, 260, 16, r.shade("wood"), rx=8)
    for i, c in enumerate(("coral", "teal", "sun", "plum")):
        cx = x + 30 + i * 64
        r.rect(cx - 24, y - 80, 48, 80, r.calm(c, 0.3), rx=8)
        r.rect(cx - 30, y - 90, 60, 14, r.shade("wood"), rx=4)


def shoji(r, x, w=260, h=900):
    c = r.shade("wood", 0.15)
    r.rect(x, FLOOR_Y - h, w, h, c, rx=4)
    r.rect(x + 16, FLOOR_Y - h + 16, w - 32, h - 32, mix(r.wall, "cream", 0.75))
    d = "".join("M%d %dh8v%dh-8z" % (x + 16 + i * (w - 32) // 3, FLOOR_Y - h + 16, h - 32) for i in (1, 2))
    d += "".join("M%d %dh%dv8h-%dz" % (x + 16, FLOOR_Y - h + 16 + j * (h - 32) // 5, w - 32, w - 32) for j in (1, 2, 3, 4))
    r.path(d, c)


def lantern(r, x, y):
    c = r.calm("coral", 0.15)
    r.rect(x - 3, 0, 6, y - 90, r.wall3)
    r.rect(x - 50, y - 100, 100, 20, r.shade("wood"), rx=6)
    r.path("M%d %dc-80 40 -80 160 0 200h100c80 -40 80 -160 0 -200z" % (x - 50, y - 80), c)
    r.rect(x - 50, y + 120, 100, 20, r.shade("wood"), rx=6)


def railing(r, y=FLOOR_Y):
    c = r.shade("grey_dark", 0.1)
    r.rect(0, y - 300, W, 24, c)
    r.path("".join("M%d %dh14v%dh-14z" % (x, y - 290, 290) for x in range(20, W, 70)), c)


def skyline(r, y=FLOOR_Y - 300):
    c = mix(r.wall, "ink", 0.25)
    d = "M0 %d" % y
    for x, h in ((0, 180), (120, 260), (220, 140), (320, 320), (440, 200), (560, 280), (700, 160), (800, 300), (940, 220)):
        d += "L%d %dL%d %d" % (x, y - h, x + 120, y - h)
    d += "L%d %dz" % (W, y)
    r.path(d, c)


def moon(r, x, y, rad=70):
    r.circle(x, y, rad, mix(r.wall, "light", 0.8))
    r.circle(x + rad * 0.4, y - rad * 0.2, rad * 0.85, r.wall)


def pegboard(r, x, y, w=340, h=400):
    c = r.calm("caramel", 0.3)
    r.rect(x, y, w, h, c, rx=8)
    d = []
    for yy in range(y + 30, y + h, 50):
        for xx in range(x + 30, x + w, 50):
            d.append("M%d %da5 5 0 1 0 10 0a5 5 0 1 0 -10 0z" % (xx - 5, yy))
    r.path("".join(d), mix(c, "ink", 0.2))
    r.rect(x + 60, y + 60, 20, 160, r.calm("grey_dark", 0.3), rx=6)
    r.rect(x + 150, y + 70, 80, 24, r.calm("coral", 0.3), rx=8)
    r.rect(x + 180, y + 94, 20, 120, r.calm("grey_dark", 0.3), rx=6)


def dome(r):
    c = r.wall2
    r.path("M0 0h%dv300q-540 -260 -%d 0z" % (W, W), mix(r.wall, "ink", 0.1))
    r.path("".join("M%d 0l-10 300h20z" % x for x in range(180, W, 180)), c)


def chandelier(r, x, y=320):
    c = r.calm("sun_dark", 0.25)
    r.rect(x - 4, 0, 8, y - 40, c)
    r.path("M%d %dq%d 120 %d 0z" % (x - 220, y, 220, 440), c)
    for dx in (-200, -100, 0, 100, 200):
        r.rect(x + dx - 8, y - 40, 16, 40, mix(r.wall, "cream", 0.6))
        r.circle(x + dx, y - 56, 14, "light")


def columns(r):
    c = mix(r.wall, "cream", 0.45)
    d = mix(c, "ink", 0.08)
    for x in (40, 860):
        r.rect(x, 200, 180, FLOOR_Y - 200, c)
        r.rect(x - 20, 170, 220, 50, d)
        r.rect(x - 20, FLOOR_Y - 70, 220, 40, d)
        r.path("".join("M%d 230h16v%dh-16z" % (x + 30 + i * 48, FLOOR_Y - 320) for i in range(3)), d)


def vault_wheel(r, x, y, rad=150):
    c = r.calm("grey_dark", 0.3)
    r.circle(x, y, rad, c)
    r.circle(x, y, rad - 30, r.wall2)
    for i in range(3):
        r.s.raw('<g transform="rotate(%d %d %d)">' % (i * 60, x, y))
        r.rect(x - rad + 20, y - 10, 2 * rad - 40, 20, c, rx=10)
        r.s.raw("</g>")
    r.circle(x, y, 34, c)


def vine(r, x, length=600, flip=False):
    leaf = r.calm("sage", 0.2)
    k = -1 if flip else 1
    r.s.path("M%d 0q%d %d 0 %d" % (x, 60 * k, length // 2, length), stroke=r.shade("sage", 0.1), width=8)
    for i, y in enumerate(range(60, length, 80)):
        dx = (26 if i % 2 else -26) * k
        r.path("M%d %dq%d -30 %d 0q-%d 30 -%d 0z" % (x + dx * 0.4, y, dx, dx * 2, dx, dx * 2), leaf)
