"""Small SVG writer shared by the sprite and background generators.

Everything it writes stays inside what SDL_image's rasteriser draws: flat fills and strokes,
paths, circles, ellipses, rectangles and group transforms. It never writes text, gradients,
filters, <defs> or <use>, so a picture looks the same in the game as in any viewer.
Numbers are rounded to one decimal to keep the files small.
"""

import os

# The game's palette. Every colour in every picture comes from here.
PALETTE = {
    "ink": "#4a3328",  # outlines and dark glyphs
    "cream": "#fff6e6",  # glyphs on buttons, light surfaces
    "paper": "#f6e7cf",
    "sand": "#ebcfa5",
    "caramel": "#d9a066",
    "wood": "#b9784a",
    "wood_dark": "#8e5636",
    "coral": "#ee8b6a",
    "coral_dark": "#c96a4d",
    "sun": "#f4c25b",
    "sun_dark": "#d99f3a",
    "sage": "#a8c49a",
    "sage_dark": "#7fa275",
    "teal": "#6fafa8",
    "teal_dark": "#4f8b86",
    "sky": "#9cc3de",
    "sky_dark": "#6e9cc0",
    "plum": "#b592be",
    "plum_dark": "#8e6c9a",
    "rose": "#f1afae",
    "rose_dark": "#d98987",
    "grey": "#c9bfb4",
    "grey_dark": "#9a8f86",
    "coral_deep": "#a9553c",  # tiles that carry a white number label
    "teal_deep": "#3d706c",
    "grey_deep": "#7d736b",
    "light": "#ffe9a8",  # light through an open door, lamp glow
    "white": "#ffffff",
}

# Outline width for objects and UI drawn at their natural size.
LINE = 5


def col(name):
    """A palette name or a literal '#rrggbb'."""
    return name if name.startswith("#") else PALETTE[name]


def num(v):
    v = round(float(v), 1)
    return str(int(v)) if v == int(v) else str(v)


def pts(*coords):
    return " ".join(num(c) for c in coords)


def style(fill=None, stroke=None, width=None, opacity=None, fill_opacity=None, extra=""):
    out = []
    out.append('fill="%s"' % (col(fill) if fill else "none"))
    if stroke:
        out.append('stroke="%s"' % col(stroke))
        out.append('stroke-width="%s"' % num(width if width is not None else LINE))
    if opacity is not None:
        out.append('opacity="%s"' % num(opacity) if opacity >= 0.1 else 'opacity="%.2f"' % opacity)
    if fill_opacity is not None:
        out.append('fill-opacity="%.2f"' % fill_opacity)
    if extra:
        out.append(extra)
    return " ".join(out)


class Svg:
    """One picture: a list of elements inside a root group that sets round joins and caps."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.items = []

    def raw(self, s):
        self.items.append(s)
        return self

    def rect(self, x, y, w, h, rx=0, **st):
        r = ' rx="%s"' % num(rx) if rx else ""
        return self.raw(
            '<rect x="%s" y="%s" width="%s" height="%s"%s %s/>'
            % (num(x), num(y), num(w), num(h), r, style(**st))
        )

    def circle(self, cx, cy, r, **st):
        return self.raw('<circle cx="%s" cy="%s" r="%s" %s/>' % (num(cx), num(cy), num(r), style(**st)))

    def ellipse(self, cx, cy, rx, ry, **st):
        return self.raw(
            '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (num(cx), num(cy), num(rx), num(ry), style(**st))
        )

    def path(self, d, **st):
        return self.raw('<path d="%s" %s/>' % (d, style(**st)))

    def poly(self, coords, closed=True, **st):
        d = "M" + " L".join("%s %s" % (num(coords[i]), num(coords[i + 1])) for i in range(0, len(coords), 2))
        return self.path(d + (" Z" if closed else ""), **st)

    def line(self, x1, y1, x2, y2, stroke="ink", width=LINE, **st):
        return self.path("M%s %s L%s %s" % (num(x1), num(y1), num(x2), num(y2)), stroke=stroke, width=width, **st)

    def group(self, transform, build):
        """Draws what `build(svg)` adds inside a group with the given transform."""
        self.raw('<g transform="%s">' % transform)
        build(self)
        return self.raw("</g>")

    def text(self):
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<g stroke-linejoin="round" stroke-linecap="round">%s</g></svg>\n'
            % (self.w, self.h, self.w, self.h, "".join(self.items))
        )

    def save(self, folder, name):
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name + ".svg"), "w") as f:
            f.write(self.text())
        return name


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    import math

    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        out += [cx + r * math.cos(a), cy + r * math.sin(a)]
    return out
