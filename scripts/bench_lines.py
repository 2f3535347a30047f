#!/usr/bin/env python3
"""Prints one line per benchmark of a Google Benchmark JSON report: name, median time, target.

  bench_lines.py REPORT [ROWS]     with ROWS, also appends each figure there (bench_table.py)
"""

import json
import sys

from bench_table import append_row

# The figure each benchmark must stay under, in microseconds; a size ("BM_SceneFrame/30000")
# names the benchmark at that size only.
TARGETS_US = {
    "BM_HeadlessFrame": 250,
    "BM_PlaceTemplate": 1000,
    "BM_GetInt": 1,
    "BM_SetIntDurable": 2000,
    "BM_PlaySceneSetUp": 2000,
    "BM_LoadCatalogue": 2000,
    "BM_SceneFrame/30000": 1000,  # a still 30,000-node scene's bookkeeping per window frame
    "BM_SceneLoad/100000": 300000,  # a 100,000-node scene loaded again
}
# Figures judged against another benchmark of the same run: name -> (yardstick, largest ratio).
RATIOS = {"BM_StillRoomFrame": ("BM_StillMenuFrame", 1.5)}
TO_US = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}

with open(sys.argv[1]) as f:
    report = json.load(f)
rows = sys.argv[2] if len(sys.argv) > 2 else None
times_us = {}
for b in report["benchmarks"]:
    if b.get("aggregate_name") not in (None, "median"):
        continue
    # Benchmarks run at several sizes keep theirs ("BM_SceneFrame/10000").
    run = b.get("run_name", b["name"])
    name = run.split("/")[0]
    shown = "/".join(p for p in run.split("/")[:2] if not p.startswith(("repeats", "real_time")))
    us = b["real_time"] * TO_US[b["time_unit"]]
    times_us[name] = us
    target = TARGETS_US.get(shown, TARGETS_US.get(name))
    verdict = "" if target is None else ("  (target < %g us: %s)" % (target, "ok" if us < target else "MISSED"))
    if rows:
        append_row(rows, shown, us, None, "us", "" if target is None else "< %g us" % target)
    if b.get("nodes"):
        ns_per_node = us * 1000 / b["nodes"]
        verdict += "  %.1f ns per node" % ns_per_node
        if rows:
            append_row(rows, shown + " per node", ns_per_node, None, "ns", "")
    print("%-28s %12.3f us%s" % (shown, us, verdict))
for name, (yardstick, most) in RATIOS.items():
    if name in times_us and times_us.get(yardstick):
        ratio = times_us[name] / times_us[yardstick]
        print("%-28s %12.2f x %s  (target <= %g x: %s)"
              % (name, ratio, yardstick, most, "ok" if ratio <= most else "MISSED"))
        if rows:
            append_row(rows, "%s vs %s" % (name, yardstick), times_us[name], times_us[yardstick],
                       "us", "<= %g x" % most)
