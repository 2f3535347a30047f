#!/usr/bin/env python3
"""Writes the 42 room backgrounds, content/sprites/bg/bg1.svg ... bg42.svg (1080 x 1920).

Each room is a wall colour and pattern, a floor and a few furnishings from bg_pieces, chosen
to suit the room's puzzle without giving anything away: a background never shows a digit, a
countable row of things like a puzzle's, nor an object that a puzzle of that room uses (room 2
has no shelves, room 6 no rug, room 18 and 27 no window, no room shows a clock).
Run: python3 scripts/make_backgrounds.py (output committed with this script).
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art_modules  # noqa: E402
import bg_pieces as p  # noqa: E402
from bg_pieces import FLOOR_Y, Room  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sprites", "bg")


def office(r):  # 11: a torn note and a combination lock
    p.wall_stripes(r, step=160, width=70)
    p.floor_carpet(r, "sky")
    p.desk(r, 0, w=300)
    p.cabinet(r, 840, w=220, h=560, colour="grey", doors=1)
    r.rect(1000, FLOOR_Y - 330, 16, 70, r.shade("grey"), rx=8)  # the cabinet door's handle
    p.picture(r, 946, 470, 96, 130, art="sun")


def puppet_theatre(r):  # 13: animal shadows
    p.curtains_stage(r, "rose")
    p.floor_planks(r, step=80)


def kitchen(r):  # 14: picture sums (no fruit here)
    p.wall_tiles(r, 90, top=600, bottom=FLOOR_Y - 420)
    p.floor_checker(r, 120)
    p.counter(r, colour="sky")
    p.pans(r, 540)


def radio_room(r):  # 15: the poster's dial pattern
    p.wall_waves(r)
    p.floor_carpet(r, "teal")
    p.speaker(r, 40, 520)
    p.speaker(r, 840, 520)


def control_room(r):  # 18: nine switches (no windows here)
    p.wall_grid(r, step=240, width=14)
    p.floor_tiles(r, 100)
    p.console_desk(r, 0, w=280)
    p.console_desk(r, 800, w=280)




def post_office(r):  # 22: stamps under the glass
    p.wall_stripes(r, step=120, width=20)
    p.floor_planks(r)
    p.pigeonholes(r, 20, 300)
    p.desk(r, 760, w=320)


def explorers_study(r):  # 23: the map's fine print
    p.wall_diamonds(r, step=180)
    p.floor_carpet(r, "sun_dark")
    p.globe(r, 160)
    p.bookcase(r, 840, w=240, h=760)


def castle_hall(r):  # 24: tapestry symbols (plain banners only)
    p.wall_bricks(r, bw=200, bh=100)
    p.floor_runner(r, "coral")
    p.banner(r, 150, "plum")
    p.banner(r, 930, "plum")
    p.sconce(r, 150, 900)
    p.sconce(r, 930, 900)


def attic_storage(r):  # 25: first letters of objects (nothing nameable on show)
    p.beams(r)
    p.wall_planks(r, step=200)
    p.floor_planks(r)
    p.pendant(r, 540, drop=420)


def game_room(r):  # 26: pairs of cards
    p.wall_stripes(r, step=100, width=50)
    p.wainscot(r, top=1050)
    p.floor_carpet(r, "sage_dark")
    p.card_table(r, 0, w=280)
    p.pendant(r, 140, drop=520, colour="sage")
    p.armchair(r, 930, colour="coral")


def porch(r):  # 27: the bird and the window (no window here)
    p.lattice(r)
    p.floor_planks(r)
    p.plant(r, 150, pot="teal", size=1.2)
    p.plant(r, 930, pot="coral", size=1.0)
    p.vine(r, 60, 700)
    p.vine(r, 1020, 600, flip=True)


def bedroom(r):  # 28: light switch and the dark
    p.wall_dots(r, step=140)
    p.floor_carpet(r, "sky")
    p.bed(r, 700, w=380, colour="sky")
    p.side_table(r, 160, top_item="lamp")
    p.picture(r, 60, 420, 190, 150, art="plum")


def parlour(r):  # 29: the photo frame (no frames here)
    p.wall_stripes(r)
    p.wainscot(r, top=1080)
    p.floor_planks(r)
    p.fireplace(r, 780, w=300)
    p.plant(r, 150, pot="sun")


def bathroom(r):  # 30: glass and tap
    p.wall_tiles(r, 120)
    p.floor_checker(r, 110)
    p.towel_rail(r, 60, 520, "teal")
    p.mirror(r, 920, 480, 110)
    p.cabinet(r, 860, w=200, h=380, colour="sky", doors=1)


def dressing_room(r):  # 33: the mirror clock
    p.wall_diamonds(r)
    p.floor_carpet(r, "rose")
    p.cabinet(r, 0, w=280, h=900, colour="wood", doors=2)
    p.plant(r, 950, pot="plum", size=0.9)


def dairy(r):  # 36: jugs
    p.wall_bricks(r, bw=180, bh=80)
    p.floor_stone(r)
    p.barrel(r, 130)
    p.barrel(r, 950)
    p.pipes(r, 240, "teal")


def balcony(r):  # 37: the year on the clock tower (skyline, no tower)
    p.wall_stars(r, 37)
    p.moon(r, 880, 220)
    p.skyline(r)
    p.railing(r)
    p.floor_tiles(r, 150)


def lab(r):  # 38: battery
    p.wall_tiles(r, 160)
    p.floor_tiles(r)
    p.pegboard(r, 20, 360, w=260)
    p.desk(r, 780, w=300)


def vault(r):  # 41: code-breaking
    p.wall_plates(r)
    p.floor_tiles(r, 140)
    p.vault_wheel(r, 160, 560, 120)
    p.vault_wheel(r, 920, 560, 120)


# Room number -> (wall colour, floor colour, furnishing function) of the rooms drawn here; the
# art_rooms_* modules add their own rooms (art_modules.backgrounds()).
ROOMS = {
    11: ("sky", "plum", office),
    13: ("plum", "wood_dark", puppet_theatre),
    14: ("sun", "sky", kitchen),
    15: ("teal", "teal_dark", radio_room),
    18: ("teal", "grey", control_room),
    22: ("rose", "wood", post_office),
    23: ("sand", "sun_dark", explorers_study),
    24: ("grey", "coral_dark", castle_hall),
    25: ("caramel", "wood", attic_storage),
    26: ("sage", "sage_dark", game_room),
    27: ("sage", "caramel", porch),
    28: ("plum", "sky", bedroom),
    29: ("coral", "wood", parlour),
    30: ("teal", "sky", bathroom),
    33: ("rose", "rose", dressing_room),
    36: ("sand", "grey", dairy),
    37: ("sky_dark", "grey", balcony),
    38: ("grey", "sky", lab),
    41: ("grey_dark", "grey", vault),
}


def build():
    os.makedirs(OUT, exist_ok=True)
    rooms = {**ROOMS, **art_modules.backgrounds()}
    for n in range(1, 43):
        wall, floor, furnish = rooms[n]
        r = Room(wall, floor)
        furnish(r)
        r.finish().save(OUT, "bg%d" % n)
    return len(rooms)


if __name__ == "__main__":
    print("bg       %d pictures" % build())
