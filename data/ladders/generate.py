#!/usr/bin/env python3
"""Expands the long ladders into one <RowClass>.csv for each table: generate.py OUT_DIR

A ladder is any module of this folder with a function `rows()` that yields (row class, row) pairs,
a row being a dict from column name to value. Lists are written with "|" between their entries.
Modules run in alphabetical order, and several may add to one table.
"""

import csv
import importlib
import sys
from collections import defaultdict
from pathlib import Path

sys.dont_write_bytecode = True


def collect_tables():
    tables = defaultdict(list)
    for path in sorted(Path(__file__).parent.glob("*.py")):
        ladder = importlib.import_module(path.stem)
        if hasattr(ladder, "rows"):
            for row_class, row in ladder.rows():
                tables[row_class].append(row)
    return tables


def cell_text(value):
    if isinstance(value, (list, tuple, range)):
        return "|".join(cell_text(entry) for entry in value)
    if isinstance(value, float):
        return f"{value:.12g}"
    return str(int(value)) if isinstance(value, int) else value


def write_table(path, table):
    columns = list(dict.fromkeys(column for row in table for column in row))
    with path.open("w", encoding="utf-8", newline="") as file:
        writer = csv.writer(file, lineterminator="\n")
        writer.writerow(columns)
        writer.writerows([cell_text(row.get(column, "")) for column in columns] for row in table)


def main(arguments):
    if len(arguments) != 1:
        sys.exit("usage: generate.py OUT_DIR")
    folder = Path(arguments[0])
    tables = collect_tables()
    folder.mkdir(parents=True, exist_ok=True)
    # A table that no ladder writes any longer must not reach the packer.
    for stale in folder.glob("[A-Z]*.csv"):
        stale.unlink()
    for row_class, table in tables.items():
        write_table(folder / f"{row_class}.csv", table)


if __name__ == "__main__":
    main(sys.argv[1:])
