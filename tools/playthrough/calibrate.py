#!/usr/bin/env python3
"""Writes what the scripted player measured into the growth plan of data/curves.toml.

    calibrate.py RUN.csv...      (the files that `playthrough --csv` wrote, one for each seed)

Each row of the plan after the first hour takes its floor, attack, defence, hp and hit from the
runs' hero on that day. Rows beyond the end of the runs carry on at the last rows' rate of growth.
"""

import csv
import math
import re
import statistics
import sys
import tomllib
from pathlib import Path

CURVES = Path(__file__).parents[2] / "data" / "curves.toml"
POWERS = ("attack", "defence", "hp", "hit")
FIRST_HOUR = 0.04


def measured(runs, column, day):
    """The logarithm of a column after so many days, averaged over the runs."""
    return statistics.mean(math.log10(float(run[round(day)][column])) for run in runs)


def calibrated(plan, runs, slack):
    rows = [dict(zip(plan["columns"], row)) for row in plan["rows"]]
    days_played = min(map(len, runs))
    first_hour = next(row for row in rows if row["day"] >= FIRST_HOUR)
    for before_last, last, row in zip(rows, rows[1:], rows[2:]):
        for column in ("floor", *POWERS) if row["day"] >= FIRST_HOUR else ():
            if round(row["day"]) >= days_played:
                share = (row["stage"] - last["stage"]) / (last["stage"] - before_last["stage"])
                row[column] = (last[column] * (last[column] / before_last[column]) ** share
                               if column in POWERS else
                               last[column] + (last[column] - before_last[column]) * share)
                continue
            exponent = measured(runs, column, row["day"])
            if column in POWERS:
                exponent -= slack * (exponent - measured(runs, column, first_hour["day"]))
            row[column] = 10 ** exponent
    return rows


def row_text(row):
    powers = (f"{row[column]:.0e}".replace("e+0", "e").replace("e+", "e")
              if row[column] >= 100 else str(row[column]) for column in POWERS)
    floor = int(float(f"{row['floor']:.3g}"))
    return (f"  [{row['stage']:3}, {row['day']:6}, {floor:8}, {row['level']:6}, {row['strength']:6}, "
            + f"{row['income']:4}, " + ", ".join(f"{power:>5}" for power in powers) + "],\n")


def main(paths):
    if not paths:
        sys.exit(__doc__)
    runs = [list(csv.DictReader(Path(path).read_text().splitlines())) for path in paths]
    text = CURVES.read_text(encoding="utf-8")
    plan = tomllib.loads(text)["plan"]
    rows = "".join(map(row_text, calibrated(plan, runs, plan["slack"])))
    CURVES.write_text(re.sub(r"(?ms)^rows = \[\n.*?^\]", f"rows = [\n{rows}]", text, count=1),
                      encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv[1:])
