"""Levels, rebirths and the endless tower."""

import math

import curves
import income
from ids import Attr

TOP_FLOOR = 20_000_000
_REBIRTHS_PER_TRACK = 10
_EARLY_LEVEL_ENDS = [40, 150, 700, 2000, 6000]
# A tower monster's numbers are 64-bit integers; past this they grow only by their logarithm.
_TOWER_SOFT_CAP = 5e16
_TOWER = curves.NUMBERS["tower"]


def _first_life_bands():
    ends = _EARLY_LEVEL_ENDS + list(range(10_000, curves.FIRST_LEVEL_CAP + 1, 10_000))
    for first, last in income.bands(ends):
        stages = curves.stage_of("level", first), curves.stage_of("level", last)
        yield first, last, income.earned("exp", *stages) / income.base_sum(first, last)


def _level_bands():
    """Each later life climbs all earlier bands again; its new band takes what it earns beyond."""
    bands = list(_first_life_bands())
    for rebirth in range(1, curves.LAST_REBIRTH + 1):
        _, reached, factor = bands[-1]
        first, last = reached + 1, reached + curves.LEVELS_PER_REBIRTH
        life = income.earned("exp", curves.stage_of_rebirth(rebirth),
                             curves.stage_of_rebirth(rebirth + 1))
        climbed = sum(income.base_sum(start, end) * price for start, end, price in bands)
        bands.append((first, last, max(factor, (life - climbed) / income.base_sum(first, last))))
    return bands


def _levels():
    for number, (first, last, factor) in enumerate(_level_bands(), 1):
        yield "LevelConfig", dict(Id=number, StartLevel=first, EndLevel=last,
                                  Exp=curves.rounded(factor))


def _rebirths():
    factors = curves.NUMBERS["rebirth"]
    gains = {Attr.MulAttr: factors["attack"], Attr.MulDamageIncrea: factors["damage"],
             Attr.MulHp: factors["hp"], Attr.MulDef: factors["defence"]}
    for count in range(1, curves.LAST_REBIRTH + 1):
        track, before = divmod(count - 1, _REBIRTHS_PER_TRACK)
        values = [curves.percent(factor ** (before + 1)) for factor in gains.values()]
        yield "CycleConfig", dict(Id=count, Type=track, Cycle=count, AttrIdList=list(gains),
                                  AttrValueList=values)


def _levelled_off(value):
    if value > _TOWER_SOFT_CAP:
        value = _TOWER_SOFT_CAP * (1 + math.log10(value / _TOWER_SOFT_CAP))
    return curves.rounded(value)


def _planned_keeper(floor):
    day = curves.planned("day", curves.stage_of("floor", floor))
    hour = _TOWER["first_hour_days"]
    if day > hour:
        day = max(hour * (day / hour) ** 0.1, day - _TOWER["lag_days"])
    stage = curves.stage_of("day", day)
    hits = _TOWER["hits_to_kill"] / curves.budget("skills", max(stage, 0))
    return curves.Monster(*map(_levelled_off, curves.monster(stage, hits, _TOWER["hits_survived"])))


def _tower_monster(floor):
    opening = _TOWER["opening"]
    if floor >= opening["until"]:
        return _planned_keeper(floor)
    floors = [*opening["floors"], opening["until"]]
    logs = ([math.log(value) for value in (*opening[name], planned)]
            for name, planned in _planned_keeper(opening["until"])._asdict().items())
    return curves.Monster(*(curves.rounded(math.exp(curves.interpolate(floor, floors, log)))
                            for log in logs))


def _floor_band_ends():
    ends = [5]
    while ends[-1] < TOP_FLOOR:
        ends.append(min(TOP_FLOOR, curves.rounded(ends[-1] * 1.2 + 4, 2)))
    return ends


def _tower_band(first, last):
    span = last + 1 - first
    start, end = _tower_monster(first), _tower_monster(last + 1)
    row = dict(StartLevel=first, EndLevel=last,
               StartAttr=start.attack, RiseAttr=round((end.attack - start.attack) / span, 2),
               StartDef=start.defence, RiseDef=round((end.defence - start.defence) / span, 2),
               StartHp=start.hp, RiseHp=(end.hp - start.hp) // span)
    for kind in ("Exp", "Gold"):
        low, high = (int(income.payment(kind.lower(), floor)) for floor in (first, last + 1))
        row |= {f"Start{kind}": low, f"Rise{kind}": (high - low) // span,
                kind: curves.rounded((low + high) / 2)}
    return row


def rows():
    yield from _levels()
    yield from _rebirths()
    for number, (first, last) in enumerate(income.bands(_floor_band_ends()), 1):
        yield "TowerConfig", dict(Id=number, **_tower_band(first, last))
