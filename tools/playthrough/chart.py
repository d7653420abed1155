#!/usr/bin/env python3
"""Draws the scripted player's power by day, with a dot at each rebirth, as an SVG picture.

    chart.py RUN.csv... > docs/power-by-day.svg      (the files that `playthrough --csv` wrote)
"""

import argparse
import csv
import itertools
import math
from pathlib import Path

WIDTH, HEIGHT = 720, 400
LEFT, RIGHT, TOP, BOTTOM = 64, 700, 44, 352
DAYS_PER_TICK, DECADES_PER_TICK = 30, 20
GROUND, GRID, QUIET, TEXT = "#1a1e29", "#323a4d", "#98a0b3", "#e9e2d0"
RUN_COLOURS = ("#e0b457", "#4fb286", "#6fa8f0")


def label(x, y, text, anchor="middle", colour=QUIET):
    return f'<text x="{x:.0f}" y="{y:.0f}" text-anchor="{anchor}" fill="{colour}">{text}</text>'


def decades(day):
    return math.log10(float(day["power"]))


def shapes(runs):
    last_day = max(map(len, runs))
    top = DECADES_PER_TICK * math.ceil(max(decades(run[-1]) for run in runs) / DECADES_PER_TICK)

    def x(day):
        return LEFT + (RIGHT - LEFT) * int(day) / last_day

    def y(exponent):
        return BOTTOM - (BOTTOM - TOP) * exponent / top

    yield f'<rect width="{WIDTH}" height="{HEIGHT}" rx="8" fill="{GROUND}"/>'
    yield label(LEFT, TOP - 18, "Power by day; a dot is a rebirth", "start", TEXT)
    yield label((LEFT + RIGHT) / 2, HEIGHT - 10, "day")
    for exponent in range(0, top + 1, DECADES_PER_TICK):
        yield f'<path d="M{LEFT} {y(exponent):.0f}H{RIGHT}" stroke="{GRID}"/>'
        yield label(LEFT - 8, y(exponent) + 4, f"1e{exponent}", "end")
    for day in range(0, last_day + 1, DAYS_PER_TICK):
        yield label(x(day), BOTTOM + 18, day)
    for number, (run, colour) in enumerate(zip(runs, itertools.cycle(RUN_COLOURS)), 1):
        points = " ".join(f"{x(day['day']):.0f},{y(decades(day)):.1f}" for day in run)
        yield f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="1.5"/>'
        yield label(RIGHT - 64 * (len(runs) - number), TOP - 18, f"seed {number}", "end", colour)
        for before, day in itertools.pairwise(run):
            if day["rebirths"] != before["rebirths"]:
                yield (f'<circle cx="{x(day["day"]):.0f}" cy="{y(decades(day)):.1f}" r="2.5" '
                       f'fill="{colour}"/>')


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     usage="%(prog)s [-h] RUN.csv [RUN.csv ...]",
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    # Optional to argparse, so that an unknown option is named before the missing runs.
    parser.add_argument("runs", nargs="*", type=Path, metavar="RUN.csv")
    paths = parser.parse_args().runs
    if not paths:
        parser.error("the following arguments are required: RUN.csv")
    runs = [list(csv.DictReader(path.read_text().splitlines())) for path in paths]
    print(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} {HEIGHT}" '
          'font-family="sans-serif" font-size="13">', *shapes(runs), "</svg>", sep="\n")


if __name__ == "__main__":
    main()
