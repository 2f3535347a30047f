#!/usr/bin/env python3
"""Prints one line per benchmark of a Google Benchmark JSON report: name, median time, target."""

import json
import sys

# The figure each benchmark must stay under, in microseconds.
TARGETS_US = {
    "BM_HeadlessFrame": 250,
    "BM_PlaceTemplate": 1000,
    "BM_GetInt": 1,
    "BM_SetIntDurable": 2000,
    "BM_PlaySceneSetUp": 2000,
    "BM_LoadCatalogue": 2000,
}
# Figures judged against another benchmark of the same run: name -> (yardstick, largest ratio).
RATIOS = {"BM_StillRoomFrame": ("BM_StillMenuFrame", 1.5)}
TO_US = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}

with open(sys.argv[1]) as f:
    report = json.load(f)
times_us = {}
for b in report["benchmarks"]:
    if b.get("aggregate_name") not in (None, "median"):
        continue
    name = b.get("run_name", b["name"]).split("/")[0]
    us = b["real_time"] * TO_US[b["time_unit"]]
    times_us[name] = us
    target = TARGETS_US.get(name)
    verdict = "" if target is None else ("  (target < %g us: %s)" % (target, "ok" if us < target else "MISSED"))
    print("%-28s %12.3f us%s" % (name, us, verdict))
for name, (yardstick, most) in RATIOS.items():
    if name in times_us and times_us.get(yardstick):
        ratio = times_us[name] / times_us[yardstick]
        print("%-28s %12.2f x %s  (target <= %g x: %s)"
              % (name, ratio, yardstick, most, "ok" if ratio <= most else "MISSED"))
