"""The door: its frame and three leaf pictures (closed, rattling, open).

All four share one 400 x 600 box so they stack exactly. The opening is x 50..350, y 50..600;
the leaf reaches 10 units under the frame on each side, so that the frame, drawn on top,
hides the leaf's edge and the rattle frame can shift the leaf without showing a gap.
"""

from svgkit import Svg

W, H = 400, 600
RATTLE = "rotate(-1.6 200 600) translate(6 -4)"


def leaf(s):
    s.rect(40, 40, 320, 580, rx=6, fill="coral", stroke="ink", width=6)
    s.rect(84, 92, 200, 210, rx=14, fill="coral_dark", stroke="ink", width=4, opacity=0.9)
    s.rect(96, 104, 176, 186, rx=10, fill="coral")
    s.rect(84, 340, 200, 218, rx=14, fill="coral_dark", stroke="ink", width=4, opacity=0.9)
    s.rect(96, 352, 176, 194, rx=10, fill="coral")
    s.path("M62 70 L62 560", stroke="cream", width=8, opacity=0.3)
    # Handle plate, knob and keyhole.
    s.rect(300, 300, 34, 92, rx=16, fill="sun_dark", stroke="ink", width=4)
    s.circle(317, 326, 14, fill="sun", stroke="ink", width=4)
    s.circle(317, 360, 5, fill="ink")
    s.path("M315 362 L319 362 L321 376 L313 376 Z", fill="ink")


def frame():
    s = Svg(W, H)
    outer = "M0 600 V24 A24 24 0 0 1 24 0 H376 A24 24 0 0 1 400 24 V600 Z"
    inner = "M50 600 V50 H350 V600 Z"
    s.path(outer + " " + inner, fill="cream", stroke="ink", width=6, extra='fill-rule="evenodd"')
    s.path("M50 600 V50 H350 V600", stroke="sand", width=8)
    s.path("M18 600 V30 A12 12 0 0 1 30 18 H370", stroke="white", width=6, opacity=0.6)
    s.rect(120, 12, 160, 24, rx=12, fill="sand", stroke="ink", width=4)
    return s


def closed():
    s = Svg(W, H)
    leaf(s)
    return s


def rattling():
    s = Svg(W, H)
    s.raw('<g transform="%s">' % RATTLE)
    leaf(s)
    s.raw("</g>")
    return s


def opened():
    s = Svg(W, H)
    # Light from the next room, brightest in the middle.
    s.rect(44, 44, 312, 560, fill="light")
    s.rect(150, 60, 190, 540, fill="cream", opacity=0.7)
    s.rect(210, 60, 120, 540, fill="white", opacity=0.7)
    s.poly([150, 600, 350, 600, 350, 540, 190, 540], fill="sun", opacity=0.35)
    # The leaf, swung away from us on its left hinges, so it looks narrow and in shade.
    s.poly([46, 46, 146, 86, 146, 572, 46, 604], fill="coral_dark", stroke="ink", width=6)
    s.poly([66, 98, 128, 120, 128, 280, 66, 270], fill="coral_deep", opacity=0.6)
    s.poly([66, 330, 128, 336, 128, 540, 66, 552], fill="coral_deep", opacity=0.6)
    s.circle(132, 330, 9, fill="sun", stroke="ink", width=4)
    return s


def build(folder):
    return [
        frame().save(folder, "door_frame"),
        closed().save(folder, "door_closed"),
        rattling().save(folder, "door_rattle"),
        opened().save(folder, "door_open"),
    ]
