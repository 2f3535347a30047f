#!/usr/bin/env python3
"""Writes the game's application icons into packaging/icons/ from its own door pictures.

The icon is the closed door in its frame (content/sprites/door/) on a rounded teal tile, as a
scalable SVG and as PNGs at the sizes desktops look for, rendered through SDL_image exactly as
the game draws its pictures. Run: python3 scripts/make_icons.py (output committed with it).
"""

import os
import re
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check_sprites  # noqa: E402
from svgkit import PALETTE  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DOOR = os.path.join(HERE, "..", "content", "sprites", "door")
OUT = os.path.join(HERE, "..", "packaging", "icons")
APP_ID = "com.fortytwodoors.game"
SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
TILE = 512


def inner(svg_file):
    """The drawing inside a picture's root <svg> element."""
    with open(svg_file) as f:
        text = f.read()
    return re.sub(r"^<svg[^>]*>|</svg>\s*$", "", text.strip())


def icon_svg(size):
    # The door pictures are 400 x 600: scaled to 0.72 they stand 432 tall, centred on the tile.
    scale = 0.72
    x = (TILE - 400 * scale) / 2
    y = (TILE - 600 * scale) / 2 + 8
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
        '<rect x="8" y="8" width="496" height="496" rx="96" fill="%s" stroke="%s" stroke-width="10"/>'
        '<rect x="60" y="%.1f" width="392" height="34" rx="17" fill="%s"/>'
        '<g transform="translate(%.1f %.1f) scale(%.2f)">%s%s</g></svg>\n'
        % (size, size, TILE, TILE, PALETTE["teal"], PALETTE["ink"], y + 600 * scale - 18,
           PALETTE["teal_dark"], x, y, scale, inner(os.path.join(DOOR, "door_closed.svg")),
           inner(os.path.join(DOOR, "door_frame.svg")))
    )


def main():
    scalable = os.path.join(OUT, "scalable")
    os.makedirs(scalable, exist_ok=True)
    with open(os.path.join(scalable, APP_ID + ".svg"), "w") as f:
        f.write(icon_svg(TILE))
    with tempfile.TemporaryDirectory() as tmp:
        render = check_sprites.build_helper(tmp)
        for size in SIZES:
            source = os.path.join(tmp, "icon%d.svg" % size)
            with open(source, "w") as f:
                f.write(icon_svg(size))
            folder = os.path.join(OUT, "%dx%d" % (size, size))
            os.makedirs(folder, exist_ok=True)
            subprocess.run([render, "png", os.path.join(folder, APP_ID + ".png"), source], check=True)
    print("icons    %d sizes" % len(SIZES))


if __name__ == "__main__":
    main()
