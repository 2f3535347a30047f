#!/usr/bin/env python3
"""The benchmark figures of one scripts/bench run, gathered as rows and printed as one table.

  bench_table.py add ROWS FIGURE GAME YARDSTICK UNIT TARGET   one row (YARDSTICK "-" for none)
  bench_table.py web ROWS                                     the web figures' lines on standard
                                                              input, passed through, as rows
  bench_table.py show ROWS                                    the table

A row is tab-separated: figure, the game's value, the yardstick's value (empty when the figure
has none), unit, target, and the machine's 1-minute load average when it was taken. A target
"<= 1.3 x" judges the ratio of the game to its yardstick; any other ("< 2 %", "<= 4 s") judges
the game's value, in the row's unit.
"""

import os
import re
import sys

TARGET = re.compile(r"^(<=|<)\s*([0-9.]+)\s*(\S+)$")


def append_row(rows, figure, game, yardstick, unit, target):
    """Appends one figure; `yardstick` None when it has none, `target` "" when it has none."""
    cells = [figure, "%.6g" % game, "" if yardstick is None else "%.6g" % yardstick, unit,
             target, "%.2f" % os.getloadavg()[0]]
    with open(rows, "a") as f:
        f.write("\t".join(cells) + "\n")


def verdict(game, yardstick, target):
    """"ok", "MISSED", or "" for a figure without a target (or without what it is judged by)."""
    m = TARGET.match(target)
    if not m:
        return ""
    most, limit = m.group(1), float(m.group(2))
    if m.group(3) == "x":
        if not yardstick:
            return ""
        value = game / yardstick
    else:
        value = game
    return "ok" if (value <= limit if most == "<=" else value < limit) else "MISSED"


def cell(value, unit):
    return "%.3g %s" % (value, unit) if abs(value) < 1000 else "%.0f %s" % (value, unit)


def show(rows):
    lines = []
    with open(rows) as f:
        for line in f:
            figure, game, yardstick, unit, target, load = line.rstrip("\n").split("\t")
            g = float(game)
            y = float(yardstick) if yardstick else None
            lines.append([figure, cell(g, unit), cell(y, unit) if y is not None else "-",
                          "x%.2f" % (g / y) if y else "-", target or "-", load,
                          verdict(g, y, target)])
    head = ["figure", "game", "yardstick", "ratio", "target", "load", "verdict"]
    widths = [max(len(r[i]) for r in lines + [head]) for i in range(len(head))]
    now = " ".join("%.2f" % v for v in os.getloadavg())
    print("\nAll figures (load average now %s; \"load\" is the 1-minute load when the figure was "
          "taken: figures taken under load are not comparable)" % now)
    for r in [head] + lines:
        print("  ".join(c.ljust(w) if i == 0 else c.rjust(w)
                        for i, (c, w) in enumerate(zip(r, widths))).rstrip())
    missed = sum(1 for r in lines if r[-1] == "MISSED")
    print("%d figures, %d missed" % (len(lines), missed))


# One line of tests/web/web_figures.js: NAME web VALUE desktop VALUE (target TARGET: ok|MISSED)
WEB_LINE = re.compile(r"^(\S+)\s+web\s+(\S+)\s+desktop\s+(\S+)\s+\(target (.*): \w+\)$")
WEB_UNITS = {"_ms": "ms", "_kb": "KB", "_s": "s"}


def web(rows):
    for line in sys.stdin:
        sys.stdout.write(line)
        sys.stdout.flush()
        m = WEB_LINE.match(line.strip())
        if not m:
            continue
        name, target = m.group(1), m.group(4)
        unit = next((u for end, u in WEB_UNITS.items() if name.endswith(end)), "")
        # "<= 2 x desktop": the ratio to the desktop build, the yardstick here.
        target = re.sub(r"\s*x desktop$", " x", target)
        append_row(rows, name, float(m.group(2)), float(m.group(3)), unit, target)


def main(argv):
    if len(argv) == 8 and argv[1] == "add":
        _, _, rows, figure, game, yardstick, unit, target = argv
        append_row(rows, figure, float(game), None if yardstick == "-" else float(yardstick),
                   unit, target)
    elif len(argv) == 3 and argv[1] == "web":
        web(argv[2])
    elif len(argv) == 3 and argv[1] == "show":
        show(argv[2])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
