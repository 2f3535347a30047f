#!/usr/bin/env python3
"""Checks every picture in content/sprites/ the way the game will load it.

  python3 scripts/check_sprites.py [--sheets DIR]

For each SVG: only elements that SDL_image's rasteriser draws (no text, gradients, filters,
<defs> or <use>), a width and height on the root, a size under the limit, and an IMG_Load that
succeeds with a picture that is not blank. With --sheets, writes one contact sheet PNG per
folder into DIR for a person to look at. Exits 1 when any picture fails.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SPRITES = os.path.join(HERE, "..", "content", "sprites")
HELPER_SOURCE = os.path.join(HERE, "svg_render_check.c")
FORBIDDEN = re.compile(r"<(text|tspan|linearGradient|radialGradient|filter|defs|use|image|pattern|mask|clipPath)\b")
MAX_BYTES = {"bg": 12000}  # backgrounds are full-screen rooms; everything else stays small
DEFAULT_MAX_BYTES = 6000
# Pictures that are one flat colour on purpose.
ONE_COLOUR_OK = {"dim.svg", "dot_off.svg"}


def build_helper(out_dir):
    exe = os.path.join(out_dir, "svg_render_check")
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "SDL2_image"], check=True,
                           capture_output=True, text=True).stdout.split()
    subprocess.run(["cc", "-O2", "-Wall", "-Wextra", "-o", exe, HELPER_SOURCE] + flags, check=True)
    return exe


def static_problems(path, folder):
    with open(path) as f:
        text = f.read()
    problems = []
    m = FORBIDDEN.search(text)
    if m:
        problems.append("uses <%s>, which the game's rasteriser does not draw" % m.group(1))
    if not re.search(r'<svg[^>]*\bwidth="\d+"[^>]*\bheight="\d+"', text):
        problems.append("root has no width and height")
    limit = MAX_BYTES.get(folder, DEFAULT_MAX_BYTES)
    if len(text) > limit:
        problems.append("%d bytes, over the %d-byte limit" % (len(text), limit))
    return problems


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--sheets", help="folder for contact sheet PNGs")
    args = ap.parse_args()

    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        exe = build_helper(tmp)
        for folder in sorted(os.listdir(SPRITES)):
            dir_path = os.path.join(SPRITES, folder)
            if not os.path.isdir(dir_path):
                continue
            files = sorted(f for f in os.listdir(dir_path) if f.endswith(".svg"))
            paths = [os.path.join(dir_path, f) for f in files]
            for f, p in zip(files, paths):
                for problem in static_problems(p, folder):
                    print("FAIL %s/%s: %s" % (folder, f, problem))
                    failures += 1
            run = subprocess.run([exe, "check"] + paths, capture_output=True, text=True)
            for line in run.stdout.splitlines():
                name = os.path.basename(line.split()[-1])
                if line.startswith("FAIL blank") and "one-colour" in line and name in ONE_COLOUR_OK:
                    continue
                if line.startswith("FAIL"):
                    print("FAIL %s/%s: %s" % (folder, name, line))
                    failures += 1
            print("%-8s %3d pictures checked" % (folder, len(files)))
            if args.sheets and paths:
                os.makedirs(args.sheets, exist_ok=True)
                cell = 270 if folder == "bg" else 160
                cols = 7 if folder == "bg" else 10
                out = os.path.join(args.sheets, folder + ".png")
                subprocess.run([exe, "sheet", out, str(cell), str(cols)] + paths, check=True)
                print("         sheet: %s" % out)
    print("%d failures" % failures)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
