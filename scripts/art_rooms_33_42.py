"""Pictures of rooms 33 to 42 and of the ending (content/sprites/ending/).

The ending is seen through the last door: a wall with the door's big frame, two leaves that
slide away into it, the morning outside (sky, sun, hills and the path home) and the light that
spills onto the floor once the leaves have gone.
"""

import math

from svgkit import Svg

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
