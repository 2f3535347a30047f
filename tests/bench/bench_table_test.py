#!/usr/bin/env python3
"""scripts/bench_table.py: the rows the benchmark parts add come out as one table, each figure
judged by its target (a ratio to its yardstick, or its own value)."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")
TABLE = os.path.join(SCRIPTS, "bench_table.py")


def table(*args, stdin=""):
    return subprocess.run([sys.executable, TABLE, *args], input=stdin, capture_output=True,
                          text=True, check=True).stdout


class BenchTable(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.rows = os.path.join(self.dir.name, "rows.tsv")

    def tearDown(self):
        self.dir.cleanup()

    def row_of(self, shown, figure):
        lines = [l for l in shown.splitlines() if l.startswith(figure + " ")]
        self.assertEqual(len(lines), 1, shown)
        return lines[0].split()

    def test_each_figure_is_judged_by_its_own_target(self):
        cases = [
            # figure, game, yardstick, unit, target, ratio shown, verdict
            ("startup", "13", "10", "ms", "<= 1.3 x", "x1.30", "ok"),
            ("exit", "12.5", "10", "ms", "<= 1.2 x", "x1.25", "MISSED"),
            ("idle", "2", "0.5", "%", "< 2 %", "x4.00", "MISSED"),  # its own value, strictly
            ("store", "1999", "-", "us", "< 2000 us", "-", "ok"),
            ("rebuild", "4.5", "-", "s", "<= 4 s", "-", "MISSED"),
            ("median", "3", "2", "ms", "", "x1.50", None),  # shown, not judged
        ]
        for figure, game, yardstick, unit, target, _, _ in cases:
            table("add", self.rows, figure, game, yardstick, unit, target)
        shown = table("show", self.rows)
        for figure, _, _, _, _, ratio, verdict in cases:
            with self.subTest(figure):
                cells = self.row_of(shown, figure)
                self.assertIn(ratio, cells)
                if verdict:
                    self.assertEqual(cells[-1], verdict)
                else:
                    self.assertNotIn(cells[-1], ("ok", "MISSED"))
        self.assertIn("6 figures, 3 missed", shown)

    def test_the_web_figures_lines_pass_through_and_become_rows(self):
        lines = ("web.first_visit_ms     web     1234   desktop       35   (target <= 2000 ms: ok)\n"
                 "web.frame_cpu_ms       web     2.51   desktop     1.02   "
                 "(target <= 2 x desktop: MISSED)\n"
                 "a line that is not a figure\n")
        self.assertEqual(table("web", self.rows, stdin=lines), lines)
        shown = table("show", self.rows)
        self.assertEqual(self.row_of(shown, "web.first_visit_ms")[-1], "ok")
        frame = self.row_of(shown, "web.frame_cpu_ms")
        self.assertIn("x2.46", frame)
        self.assertEqual(frame[-1], "MISSED")
        self.assertIn("2 figures, 1 missed", shown)


if __name__ == "__main__":
    unittest.main()
