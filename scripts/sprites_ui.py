"""Interface pictures: buttons, panels, icons, tiles, keypad, stars and badges.

Icons are drawn as glyphs in a 128 x 128 box, centred on (64, 64). A glyph is one colour, so the
same drawing serves as a cream glyph on a button and as a stand-alone icon.
"""

import math

from svgkit import LINE, Svg, col, num, pts, star_points

# Button colour -> (face, lip underneath). The lip is the darker edge that makes a button look
# pressable; a pressed picture drops the face onto the lip.
BUTTON_COLOURS = {
    "coral": ("coral", "coral_dark"),
    "sun": ("sun", "sun_dark"),
    "sage": ("sage", "sage_dark"),
    "teal": ("teal", "teal_dark"),
    "sky": ("sky", "sky_dark"),
    "plum": ("plum", "plum_dark"),
    "grey": ("grey", "grey_dark"),
}


def arc_point(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def arrow_head(s, x, y, deg, size, c):
    """A filled triangle whose tip points along `deg` from (x, y)."""
    tx, ty = arc_point(x, y, size, deg)
    lx, ly = arc_point(x, y, size * 0.75, deg + 120)
    rx, ry = arc_point(x, y, size * 0.75, deg - 120)
    s.poly([tx, ty, lx, ly, rx, ry], fill=c, stroke=c, width=4)


# ---- glyphs: each draws into the 128 box in colour c ---------------------------------------


def g_pause(s, c):
    s.rect(38, 34, 18, 60, rx=6, fill=c)
    s.rect(72, 34, 18, 60, rx=6, fill=c)


def g_play(s, c):
    s.poly([48, 34, 96, 64, 48, 94], fill=c, stroke=c, width=10)


def g_home(s, c):
    s.poly([64, 28, 102, 62, 90, 62, 90, 98, 72, 98, 72, 78, 56, 78, 56, 98, 38, 98, 38, 62, 26, 62],
           fill=c, stroke=c, width=6)


def g_replay(s, c):
    x0, y0 = arc_point(64, 66, 28, -30)
    x1, y1 = arc_point(64, 66, 28, 250)
    s.path("M%s %s A28 28 0 1 1 %s %s" % (num(x0), num(y0), num(x1), num(y1)), stroke=c, width=12)
    arrow_head(s, x1 + 6, y1 - 1, -10, 18, c)


def g_back(s, c):
    s.path("M96 88 L96 74 A20 20 0 0 0 76 54 L36 54", stroke=c, width=14)
    arrow_head(s, 34, 54, 180, 22, c)


def g_arrow_left(s, c):
    s.path("M76 30 L42 64 L76 98", stroke=c, width=16)


def g_arrow_right(s, c):
    s.path("M52 30 L86 64 L52 98", stroke=c, width=16)


def g_next(s, c):
    s.poly([34, 36, 78, 64, 34, 92], fill=c, stroke=c, width=8)
    s.rect(84, 34, 14, 60, rx=5, fill=c)


def g_skip(s, c):
    s.poly([26, 38, 62, 64, 26, 90], fill=c, stroke=c, width=8)
    s.poly([64, 38, 100, 64, 64, 90], fill=c, stroke=c, width=8)


def g_hint(s, c):
    s.circle(64, 52, 25, fill=c)
    s.path("M50 66 L54 82 L74 82 L78 66 Z", fill=c, stroke=c, width=4)
    s.rect(52, 86, 24, 8, rx=4, fill=c)
    s.rect(56, 98, 16, 6, rx=3, fill=c)
    for deg in (-160, -125, -90, -55, -20):
        x0, y0 = arc_point(64, 52, 34, deg)
        x1, y1 = arc_point(64, 52, 44, deg)
        s.line(x0, y0, x1, y1, stroke=c, width=7)


def speaker(s, c):
    s.poly([26, 52, 42, 52, 62, 34, 62, 94, 42, 76, 26, 76], fill=c, stroke=c, width=6)


def g_sound_on(s, c):
    speaker(s, c)
    s.path("M76 50 A18 18 0 0 1 76 78", stroke=c, width=8)
    s.path("M86 38 A32 32 0 0 1 86 90", stroke=c, width=8)


def g_sound_off(s, c):
    speaker(s, c)
    s.line(78, 50, 104, 78, stroke=c, width=10)
    s.line(104, 50, 78, 78, stroke=c, width=10)


def notes(s, c):
    s.raw('<g transform="rotate(-18 44 88)">')
    s.ellipse(44, 88, 14, 10, fill=c)
    s.raw("</g>")
    s.raw('<g transform="rotate(-18 84 80)">')
    s.ellipse(84, 80, 14, 10, fill=c)
    s.raw("</g>")
    s.rect(51, 40, 7, 48, fill=c)
    s.rect(91, 32, 7, 48, fill=c)
    s.poly([51, 38, 98, 28, 98, 42, 51, 52], fill=c, stroke=c, width=3)


def g_music_on(s, c):
    notes(s, c)


def g_music_off(s, c):
    notes(s, c)
    s.line(26, 24, 104, 104, stroke=c, width=10)


def g_close(s, c):
    s.line(40, 40, 88, 88, stroke=c, width=16)
    s.line(88, 40, 40, 88, stroke=c, width=16)


def g_check(s, c):
    s.path("M32 66 L54 88 L96 42", stroke=c, width=16)


def g_lock(s, c):
    s.path("M46 60 L46 46 A18 18 0 0 1 82 46 L82 60", stroke=c, width=11)
    body = "M44 58 L84 58 A8 8 0 0 1 92 66 L92 96 A8 8 0 0 1 84 104 L44 104 A8 8 0 0 1 36 96 L36 66 A8 8 0 0 1 44 58 Z"
    hole = "M64 70 A7 7 0 0 1 68 83 L70 94 L58 94 L60 83 A7 7 0 0 1 64 70 Z"
    s.path(body + " " + hole, fill=c, extra='fill-rule="evenodd"')


def g_video(s, c):
    body = "M34 38 L74 38 A10 10 0 0 1 84 48 L84 80 A10 10 0 0 1 74 90 L34 90 A10 10 0 0 1 24 80 L24 48 A10 10 0 0 1 34 38 Z"
    tri = "M46 52 L64 64 L46 76 Z"
    s.path(body + " " + tri, fill=c, extra='fill-rule="evenodd"')
    s.poly([88, 56, 106, 44, 106, 84, 88, 72], fill=c, stroke=c, width=6)


def g_star(s, c):
    s.poly(star_points(64, 66, 42, 19), fill=c, stroke=c, width=6)


GLYPHS = {
    "pause": g_pause,
    "play": g_play,
    "home": g_home,
    "replay": g_replay,
    "back": g_back,
    "arrow_left": g_arrow_left,
    "arrow_right": g_arrow_right,
    "next": g_next,
    "skip": g_skip,
    "hint": g_hint,
    "sound_on": g_sound_on,
    "sound_off": g_sound_off,
    "music_on": g_music_on,
    "music_off": g_music_off,
    "close": g_close,
    "check": g_check,
    "lock": g_lock,
    "video": g_video,
    "star": g_star,
}

# The colour of each ready-made icon button.
ICON_BUTTON_COLOUR = {
    "pause": "teal",
    "play": "coral",
    "home": "sky",
    "replay": "sun",
    "back": "plum",
    "arrow_left": "teal",
    "arrow_right": "teal",
    "next": "coral",
    "skip": "plum",
    "hint": "sun",
    "sound_on": "teal",
    "sound_off": "grey",
    "music_on": "teal",
    "music_off": "grey",
    "close": "coral",
    "check": "sage",
    "lock": "grey",
    "video": "coral",
    "star": "sun",
}


# ---- buttons -------------------------------------------------------------------------------


def round_face(s, face, lip, pressed=False):
    drop = 4 if pressed else 0
    s.circle(80, 84, 70, fill=lip, stroke="ink", width=LINE)
    s.circle(80, 76 + drop, 70, fill=face, stroke="ink", width=LINE)
    if not pressed:
        s.path("M36 58 A48 48 0 0 1 78 26", stroke="cream", width=9, opacity=0.55)


def round_button(colour, pressed=False):
    face, lip = BUTTON_COLOURS[colour]
    s = Svg(160, 160)
    round_face(s, face, lip, pressed)
    return s


def pill_button(colour, pressed=False):
    face, lip = BUTTON_COLOURS[colour]
    s = Svg(440, 160)
    drop = 5 if pressed else 0
    s.rect(6, 20, 428, 132, rx=66, fill=lip, stroke="ink", width=LINE)
    s.rect(6, 8 + drop, 428, 132, rx=66, fill=face, stroke="ink", width=LINE)
    if not pressed:
        s.path("M60 40 L150 40", stroke="cream", width=10, opacity=0.55)
    return s


def icon_button(name):
    face, lip = BUTTON_COLOURS[ICON_BUTTON_COLOUR[name]]
    s = Svg(160, 160)
    round_face(s, face, lip)
    # The glyph, with a darker copy a little lower so it reads on any face colour.
    s.raw('<g transform="translate(16 16)">')
    GLYPHS[name](s, col(lip))
    s.raw("</g>")
    s.raw('<g transform="translate(16 11)">')
    GLYPHS[name](s, "cream")
    s.raw("</g>")
    return s


def icon(name):
    s = Svg(128, 128)
    GLYPHS[name](s, "cream")
    return s


# ---- panels --------------------------------------------------------------------------------


def panel(w, h):
    s = Svg(w, h)
    s.rect(8, 22, w - 16, h - 30, rx=56, fill="caramel", opacity=0.45)
    s.rect(8, 8, w - 16, h - 30, rx=56, fill="cream", stroke="ink", width=6)
    s.rect(30, 30, w - 60, h - 74, rx=38, stroke="sand", width=5)
    return s


def ribbon():
    """Title banner laid over the top edge of a panel."""
    s = Svg(640, 170)
    s.poly([10, 56, 110, 56, 110, 150, 70, 124, 10, 150, 40, 102], fill="coral_dark", stroke="ink", width=LINE)
    s.poly([630, 56, 530, 56, 530, 150, 570, 124, 630, 150, 600, 102], fill="coral_dark", stroke="ink", width=LINE)
    s.rect(80, 18, 480, 112, rx=20, fill="coral", stroke="ink", width=LINE)
    s.path("M110 42 L300 42", stroke="cream", width=8, opacity=0.5)
    return s


def dim():
    s = Svg(1080, 1920)
    s.rect(0, 0, 1080, 1920, fill="ink", opacity=0.6)
    return s


# ---- room select tiles and badges -----------------------------------------------------------


def badge_check(s, x, y, r):
    s.circle(x, y, r, fill="sage", stroke="ink", width=LINE)
    k = r / 40.0
    s.path("M%s L%s L%s" % (pts(x - 18 * k, y + 1 * k), pts(x - 5 * k, y + 14 * k), pts(x + 19 * k, y - 12 * k)),
           stroke="cream", width=10 * k)


def badge_lock(s, x, y, r):
    s.circle(x, y, r, fill="grey", stroke="ink", width=LINE)
    s.raw('<g transform="translate(%s %s) scale(%s)">' % (num(x - 28 * r / 40), num(y - 30 * r / 40), num(r / 40 * 0.44)))
    g_lock(s, col("ink"))
    s.raw("</g>")


def tile(kind):
    face, lip = {"open": ("coral_dark", "coral_deep"), "passed": ("teal_dark", "teal_deep"),
                 "locked": ("grey_dark", "grey_deep")}[kind]
    s = Svg(220, 220)
    s.rect(8, 18, 204, 196, rx=40, fill=lip, stroke="ink", width=LINE)
    s.rect(8, 8, 204, 196, rx=40, fill=face, stroke="ink", width=LINE)
    s.rect(24, 24, 172, 164, rx=28, stroke="cream", width=4, opacity=0.35)
    if kind == "open":
        # A small open doorway so the next room reads as the way on.
        s.path("M150 186 L150 160 A14 14 0 0 1 178 160 L178 186 Z", fill="light", stroke="ink", width=4)
    elif kind == "passed":
        badge_check(s, 172, 172, 30)
    else:
        badge_lock(s, 172, 172, 30)
    return s


def star(full):
    s = Svg(140, 140)
    p = star_points(70, 74, 62, 29)
    if full:
        s.poly([v + (4 if i % 2 else 0) for i, v in enumerate(p)], fill="sun_dark", stroke="ink", width=LINE)
        s.poly(p, fill="sun", stroke="ink", width=LINE)
        s.path("M48 56 L62 40", stroke="cream", width=7, opacity=0.6)
    else:
        s.poly(p, fill="paper", stroke="grey_dark", width=LINE)
    return s


def badge(kind):
    s = Svg(100, 100)
    (badge_check if kind == "check" else badge_lock)(s, 50, 50, 44)
    return s


# ---- keypad and answer slots ---------------------------------------------------------------


def keypad_key(pressed):
    s = Svg(180, 180)
    drop = 6 if pressed else 0
    s.rect(6, 18, 168, 156, rx=34, fill="sand" if not pressed else "caramel", stroke="ink", width=LINE)
    s.rect(6, 6 + drop, 168, 156, rx=34, fill="cream" if not pressed else "paper", stroke="ink", width=LINE)
    return s


def answer_slot(cursor):
    s = Svg(130, 170)
    s.rect(6, 6, 118, 158, rx=22, fill="cream", stroke="ink", width=LINE)
    s.path("M22 20 L108 20", stroke="sand", width=8)
    if cursor:
        s.rect(6, 6, 118, 158, rx=22, stroke="coral", width=9)
        s.rect(38, 136, 54, 10, rx=5, fill="coral")
    else:
        s.rect(38, 136, 54, 10, rx=5, fill="sand")
    return s


def page_dot(on):
    s = Svg(48, 48)
    if on:
        s.circle(24, 24, 19, fill="coral", stroke="ink", width=4)
        s.circle(18, 18, 5, fill="cream", opacity=0.6)
    else:
        s.circle(24, 24, 14, fill="grey", stroke="grey_dark", width=4)
    return s


# ---- loading cover and title emblem ---------------------------------------------------------


def loading_cover():
    s = Svg(1080, 1920)
    s.rect(0, 0, 1080, 1920, fill="paper")
    d = []
    for row in range(13):
        for c in range(7):
            x = 40 + c * 160 + (80 if row % 2 else 0)
            y = 150 + row * 150
            if x > 1060:
                continue
            d.append("M%d %dv-44a22 22 0 0 1 44 0v44z" % (x, y))
    s.path("".join(d), fill="sand")
    return s


def spinner():
    s = Svg(160, 160)
    for i in range(8):
        x, y = arc_point(80, 80, 56, -90 + i * 45)
        s.circle(x, y, 10 + i * 0.9, fill="coral", opacity=0.25 + i * 0.1)
    return s


def emblem():
    s = Svg(640, 720)
    # Rays of light behind the door.
    rays = []
    for i in range(12):
        a0 = -180 + i * 15
        x0, y0 = arc_point(320, 420, 300, a0)
        x1, y1 = arc_point(320, 420, 300, a0 + 7.5)
        rays.append("M320 420L%sL%sZ" % (pts(x0, y0), pts(x1, y1)))
    s.path("".join(rays), fill="sun", opacity=0.45)
    s.rect(70, 640, 500, 36, rx=18, fill="caramel", stroke="ink", width=6)
    # Frame and leaf, an arched door.
    s.path("M130 650 L130 300 A190 190 0 0 1 510 300 L510 650 Z", fill="cream", stroke="ink", width=7)
    s.path("M170 650 L170 310 A150 150 0 0 1 470 310 L470 650 Z", fill="light", stroke="ink", width=6)
    s.path("M180 650 L180 312 A140 140 0 0 1 460 312 L460 650 Z", fill="coral", stroke="ink", width=6)
    s.path("M200 640 L200 318 A120 120 0 0 1 440 318 L440 640 Z", stroke="coral_dark", width=6)
    s.circle(420, 500, 16, fill="sun", stroke="ink", width=5)
    # The number forty-two, drawn as strokes.
    s.raw('<g transform="translate(212 300)">')
    for colour, dy, w in (("coral_deep", 8, 30), ("cream", 0, 30)):
        s.path("M74 %d L14 %d L104 %d M80 %d L80 %d" % (4 + dy, 92 + dy, 92 + dy, 46 + dy, 140 + dy), stroke=colour, width=w)
        s.path("M126 %d A38 36 0 1 1 196 %d L126 %d L214 %d" % (38 + dy, 68 + dy, 140 + dy, 140 + dy), stroke=colour, width=w)
    s.raw("</g>")
    return s


# ---- win effect pieces ----------------------------------------------------------------------

FX_COLOURS = ["coral", "sun", "teal", "plum", "sky", "rose"]


def fx_pieces():
    out = {}
    # Effect 1: confetti - small cards, triangles and dots in bright colours.
    for i, c in enumerate(FX_COLOURS[:4]):
        s = Svg(48, 48)
        if i % 3 == 0:
            s.rect(10, 4, 28, 40, rx=4, fill=c, stroke="ink", width=3)
        elif i % 3 == 1:
            s.poly([24, 4, 44, 42, 4, 42], fill=c, stroke="ink", width=3)
        else:
            s.circle(24, 24, 18, fill=c, stroke="ink", width=3)
        out["fx1_confetti_%d" % (i + 1)] = s
    # Effect 2: curly streamers.
    for i, c in enumerate(["rose", "sky", "sun"]):
        s = Svg(60, 160)
        s.path("M30 8 C58 28 2 48 30 68 C58 88 2 108 30 128 C44 138 40 148 30 152", stroke="ink", width=16)
        s.path("M30 8 C58 28 2 48 30 68 C58 88 2 108 30 128 C44 138 40 148 30 152", stroke=c, width=9)
        out["fx2_streamer_%d" % (i + 1)] = s
    # Effect 3: firework bursts - rays ending in dots.
    for i, (c, c2) in enumerate([("sun", "coral"), ("teal", "sky"), ("plum", "rose")]):
        s = Svg(240, 240)
        n = 12
        for k in range(n):
            deg = k * 360 / n + i * 10
            x0, y0 = arc_point(120, 120, 34, deg)
            x1, y1 = arc_point(120, 120, 92, deg)
            s.line(x0, y0, x1, y1, stroke=c if k % 2 else c2, width=9)
            x2, y2 = arc_point(120, 120, 108, deg)
            s.circle(x2, y2, 7, fill=c2 if k % 2 else c)
        s.circle(120, 120, 14, fill="cream")
        out["fx3_firework_%d" % (i + 1)] = s
    # Effect 4: four-point sparkles.
    for i, c in enumerate(["sun", "cream"]):
        s = Svg(100, 100)
        s.path("M50 4 Q56 44 96 50 Q56 56 50 96 Q44 56 4 50 Q44 44 50 4 Z", fill=c, stroke="sun_dark", width=3)
        out["fx4_sparkle_%d" % (i + 1)] = s
    # Effect 5: rising hearts and rings.
    s = Svg(100, 92)
    s.path("M50 86 C10 60 2 36 14 20 C26 4 46 10 50 26 C54 10 74 4 86 20 C98 36 90 60 50 86 Z",
           fill="rose", stroke="ink", width=4)
    s.path("M24 28 Q28 20 36 20", stroke="cream", width=6, opacity=0.7)
    out["fx5_heart"] = s
    for i, c in enumerate(["coral", "teal"]):
        s = Svg(100, 100)
        s.circle(50, 50, 40, stroke=c, width=10)
        s.circle(50, 50, 40, stroke="ink", width=2, opacity=0.4)
        out["fx5_ring_%d" % (i + 1)] = s
    return out


def build(folder):
    """Writes every interface picture into `folder`; returns the names written."""
    names = []
    for colour in BUTTON_COLOURS:
        names.append(round_button(colour).save(folder, "btn_round_" + colour))
        names.append(pill_button(colour).save(folder, "btn_pill_" + colour))
    names.append(round_button("coral", pressed=True).save(folder, "btn_round_pressed"))
    names.append(pill_button("coral", pressed=True).save(folder, "btn_pill_pressed"))
    for name in GLYPHS:
        names.append(icon(name).save(folder, "icon_" + name))
        names.append(icon_button(name).save(folder, "button_" + name))
    names.append(panel(900, 1100).save(folder, "panel_card"))
    names.append(panel(900, 640).save(folder, "panel_wide"))
    names.append(panel(940, 1500).save(folder, "panel_tall"))
    names.append(ribbon().save(folder, "panel_ribbon"))
    names.append(dim().save(folder, "dim"))
    for kind in ("open", "passed", "locked"):
        names.append(tile(kind).save(folder, "tile_" + kind))
    names.append(star(False).save(folder, "star_empty"))
    names.append(star(True).save(folder, "star_full"))
    names.append(badge("check").save(folder, "badge_check"))
    names.append(badge("lock").save(folder, "badge_lock"))
    names.append(keypad_key(False).save(folder, "keypad_key"))
    names.append(keypad_key(True).save(folder, "keypad_key_pressed"))
    names.append(answer_slot(False).save(folder, "slot"))
    names.append(answer_slot(True).save(folder, "slot_cursor"))
    names.append(page_dot(True).save(folder, "dot_on"))
    names.append(page_dot(False).save(folder, "dot_off"))
    names.append(loading_cover().save(folder, "loading_cover"))
    names.append(spinner().save(folder, "loading_spinner"))
    names.append(emblem().save(folder, "title_emblem"))
    return names


def build_fx(folder):
    return [s.save(folder, name) for name, s in fx_pieces().items()]
