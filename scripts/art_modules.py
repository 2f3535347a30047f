"""Finds the per-room art modules, scripts/art_rooms_<first>_<last>.py.

Each such module draws the pictures of its own rooms, so that rooms can be redrawn side by side
without touching a shared file. A module may offer:
  build(folder) -> [names]   writes its room objects' pictures into folder
  BACKGROUNDS                {room number: (wall colour, floor colour, furnishing function)}
"""

import glob
import importlib
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))


def modules():
    """The art modules, in the order of their first room."""
    found = []
    for path in glob.glob(os.path.join(HERE, "art_rooms_*.py")):
        m = re.match(r"art_rooms_(\d+)_(\d+)\.py$", os.path.basename(path))
        if m:
            found.append((int(m.group(1)), os.path.basename(path)[:-3]))
    return [importlib.import_module(name) for _, name in sorted(found)]


def build_objects(folder):
    """Every art module's room objects; the names of the pictures written."""
    names = []
    for module in modules():
        if hasattr(module, "build"):
            names += module.build(folder)
    return names


def backgrounds():
    """Room number -> (wall, floor, furnish) from every art module that draws backgrounds."""
    rooms = {}
    for module in modules():
        rooms.update(getattr(module, "BACKGROUNDS", {}))
    return rooms
