"""Reads the hand-made files that ladders build on."""

import csv
import re
from functools import cache
from pathlib import Path

_DATA = Path(__file__).parents[1]


def _value(text):
    if "|" in text:
        return [_value(entry) for entry in text.split("|")]
    if re.fullmatch(r"-?\d+", text):
        return int(text)
    return float(text) if re.fullmatch(r"-?\d+\.\d+", text) else text


def as_list(value):
    """A cell as a list, also when it holds one entry or none."""
    if isinstance(value, list):
        return value
    return [] if value == "" else [value]


@cache
def table(path):
    """The rows of a CSV file under data/ as dicts, with numbers and "|" lists converted."""
    lines = (_DATA / path).read_text(encoding="utf-8").splitlines()
    reader = csv.DictReader(line for line in lines if line and not line.startswith("#"))
    return [{column: _value(text) for column, text in row.items()} for row in reader]


def names(name):
    """The rows of the list data/ladders/lists/<name>.csv."""
    return table(f"ladders/lists/{name}.csv")
