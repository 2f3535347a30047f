"""Pictures of rooms 22 to 32 that no other room uses."""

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


# Picture name -> the function that draws it.
PICTURES = {
    "r25_dust_sheet": dust_sheet,
}


def build(folder):
    return [draw().save(folder, name) for name, draw in PICTURES.items()]
