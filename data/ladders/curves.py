"""The growth plan of data/curves.toml as functions: what the hero is like at each stage.

A stage is a map counted from 0 (stage 12 is map 1012). It may be a fraction.
"""

import bisect
import math
import tomllib
from pathlib import Path
from typing import NamedTuple

FIRST_MAP = 1000
MAPS_PER_LAYER = 35
MAP_COUNT = 6 * MAPS_PER_LAYER
FIRST_LEVEL_CAP = 120_000
LEVELS_PER_REBIRTH = 10_000
LAST_REBIRTH = 28
DEFENCE_WEIGHT = 3

_MYRIADS = ("万亿兆京垓秭穰沟涧正载极恒河沙阿僧祇那由他不可思议无量大数"
            "古戈尔频波罗天地玄黄宇宙洪荒日月盈昃")

NUMBERS = tomllib.loads((Path(__file__).parents[1] / "curves.toml").read_text(encoding="utf-8"))
_PLAN = dict(zip(NUMBERS["plan"]["columns"], zip(*NUMBERS["plan"]["rows"])))


class Hero(NamedTuple):
    attack: float
    defence: float
    hp: float
    hit: float


class Monster(NamedTuple):
    attack: float
    defence: float
    hp: float


def interpolate(x, xs, ys):
    """The broken line through (xs, ys) at x; its end pieces run on beyond the ends."""
    right = min(max(bisect.bisect_right(xs, x), 1), len(xs) - 1)
    share = (x - xs[right - 1]) / (xs[right] - xs[right - 1])
    return ys[right - 1] + share * (ys[right] - ys[right - 1])


_LOGS = {name: [math.log(value) for value in values]
         for name, values in _PLAN.items() if name != "stage"}


def planned(column, stage):
    """One column of the plan ("day", "floor", "level", ...) at a stage."""
    return math.exp(interpolate(stage, _PLAN["stage"], _LOGS[column]))


def stage_of(column, value):
    """The stage at which a column of the plan reaches a value: stage_of("day", 30)."""
    return interpolate(math.log(value), _LOGS[column], _PLAN["stage"])


def stage_of_rebirth(count):
    """The stage of a hero just reborn for the count-th time."""
    return stage_of("level", FIRST_LEVEL_CAP + LEVELS_PER_REBIRTH * (count - 1))


def hero(stage):
    return Hero(*(planned(column, stage) for column in Hero._fields))


def monster(stage, hits_to_kill, hits_survived):
    """A monster that the hero of a stage fells in so many blows, and survives so many of."""
    rival = hero(stage)
    defence = rival.attack / 30
    share_through = rival.attack / (rival.attack + DEFENCE_WEIGHT * defence)
    # A blow deals attack^2 / (attack + 3 x defence); this solves that for the attack.
    blow = rival.hp / hits_survived
    attack = blow * (1 + math.sqrt(1 + 4 * DEFENCE_WEIGHT * rival.defence / blow)) / 2
    return Monster(attack, defence, rival.hit * share_through * hits_to_kill)


def budget(share, stage):
    """The factor on the hero's hit that a share ("skills", "phantoms", ...) supplies at a stage."""
    table = NUMBERS["budget"]
    return 10 ** interpolate(stage, table["stages"], table[share])


def percent(factor):
    """A factor as the value of a multiplier attribute: 2.5 gives 150."""
    return rounded((factor - 1) * 100)


def rounded(value, digits=3):
    """A whole number of at least 1 with so many significant digits, plain decimal as a text."""
    whole = max(1, round(value))
    return round(whole, min(0, digits - len(str(whole))))


def number_text(value):
    """A value in the game's big-number notation, to three digits: 12345 gives "1.23万"."""
    whole = rounded(value)
    groups = (len(str(whole)) - 1) // 4
    lead = f"{whole / 10 ** (4 * groups):g}"
    full_turns, rest = divmod(groups, len(_MYRIADS))
    return lead + (_MYRIADS[rest - 1] if rest else "") + _MYRIADS[-1] * full_turns
