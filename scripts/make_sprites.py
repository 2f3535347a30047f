#!/usr/bin/env python3
"""Writes the game's pictures into content/sprites/ (interface, win effects, doors, room objects).

Run from anywhere: python3 scripts/make_sprites.py. The output is committed with this script;
scripts/check_sprites.py then proves that SDL_image draws every file.
"""

import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art_modules  # noqa: E402
import art_rooms_33_42  # noqa: E402
import sprites_doors  # noqa: E402
import sprites_rooms_1_6  # noqa: E402
import sprites_rooms_7_42  # noqa: E402
import sprites_ui  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sprites")


def main():
    groups = {
        "ui": sprites_ui.build,
        "fx": sprites_ui.build_fx,
        "door": sprites_doors.build,
        "ending": art_rooms_33_42.build_ending,
        "objects": lambda folder: sprites_rooms_1_6.build(folder) + sprites_rooms_7_42.build(folder)
        + art_modules.build_objects(folder),
    }
    for folder, build in groups.items():
        names = build(os.path.join(ROOT, folder))
        print("%-8s %d pictures" % (folder, len(names)))


if __name__ == "__main__":
    main()
