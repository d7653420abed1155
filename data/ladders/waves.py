"""The modes fought in waves and floors: the defence of the city, the infinite mode and Babel."""

import curves
import income
import sheets
from curves import number_text
from ids import Group, ItemType

MODES = curves.NUMBERS["modes"]

SIEGE_WAVES = 100
WAVES_PER_ROW = 10
SUPPLY_GROUPS = 230_000
ARTIFACTS = range(180_001, 180_031)
PRIZES = {"early artifacts": ARTIFACTS[:15], "artifacts": ARTIFACTS,
          "rings": [Group.Rings], "special cards": [Group.SpecialCards]}
# Every row that is open on a wave enters its draw, so the rarer rows must outweigh the commoner.
WEIGHT_BY_INTERVAL = {1: 1, 5: 200, 50: 100_000, SIEGE_WAVES: 10_000_000}

INFINITE_LEVELS = 5000
LEVELS_PER_ROW = 25
# Infinite monsters learn a level of their skills every five waves; this many add a plain blow.
WAVES_PER_SKILL_BLOW = 100

BABEL_FLOORS = 50_000
FLOORS_PER_ROW = 500
# The tower's own rule fixes these: a monster's numbers at floor 0 (the hit points allow for its
# 90% protection), and the growth per floor up to each last floor.
BABEL_BASE = curves.Monster(attack=3e11, defence=1e14, hp=1e25)
BABEL_GROWTH = ((10_000, 1.003), (15_000, 1.005), (30_000, 1.007), (BABEL_FLOORS, 1.009))


def foe(mode, stage):
    return curves.monster(stage, MODES[mode]["blows"], MODES[mode]["borne"])


def pay(mode, stage):
    payments = MODES[mode]["payments"]
    return {"Exp": curves.rounded(income.payment_at("exp", stage) * payments),
            "Gold": curves.rounded(income.payment_at("gold", stage) * payments)}


def siege_waves(siege):
    def stage(wave):
        return curves.interpolate(wave, (1, SIEGE_WAVES), (siege["FirstStage"], siege["LastStage"]))

    for start in range(1, SIEGE_WAVES, WAVES_PER_ROW):
        end = start + WAVES_PER_ROW - 1
        first, last = foe("defend", stage(start)), foe("defend", stage(end))
        # A number is its base x (1 + rise ^ waves into the row), so twice its base at the start.
        rise = curves.Monster(*((2 * b / a - 1) ** (1 / (end - start)) for a, b in zip(first, last)))
        names = siege["Besiegers"]
        yield "DefendConfig", {
            "Id": siege["Level"] * 1000 + start, "Name": names[start * len(names) // SIEGE_WAVES],
            "Layer": siege["Level"], "StartLevel": start, "EndLevel": end,
            "Attr": number_text(first.attack / 2), "RiseAttr": rise.attack,
            "Def": number_text(first.defence / 2), "RiseDef": rise.defence,
            "HP": number_text(first.hp / 2), "RiseHp": rise.hp,
            "Speed": 10 * (siege["Level"] - 1), **pay("defend", stage(start)),
        }


def siege_drop(row_id, level, group, name, every, weight):
    return "DefendDropConfig", {
        "Id": row_id, "Layer": level, "DropId": group, "Name": name,
        "Rate": weight * WEIGHT_BY_INTERVAL[every], "StartLevel": 1, "EndLevel": SIEGE_WAVES,
        "RateLevel": every, "Max": SIEGE_WAVES // every, "Number": 1,
    }


def siege_drops(siege):
    """The counts sit in groups of their own, since a sweep does not apply a row's Number."""
    level = siege["Level"]
    for supply in sheets.names("siege_supplies"):
        if level >= supply["FirstLevel"]:
            group = SUPPLY_GROUPS + level * 100 + supply["Id"]
            yield "DropConfig", {
                "Id": group, "Name": supply["Name"], "Quantity": supply["Count"] * (level + 3) // 4,
                "ItemType": ItemType.Material, "ItemIdList": [supply["ItemId"]],
            }
            yield siege_drop(level * 100 + supply["Id"], level, group, supply["Name"],
                             supply["Every"], supply["Weight"])
    for row_id, group in enumerate(PRIZES[siege["Prize"]], level * 100 + 50):
        yield siege_drop(row_id, level, group, "守城重赏", SIEGE_WAVES, 1)


def infinite_foe(stage, level):
    mode = MODES["infinite"]
    return curves.monster(stage, mode["blows"], mode["borne"] * (1 + level / WAVES_PER_SKILL_BLOW))


def infinite_levels():
    stages = (MODES["infinite"]["first_stage"], MODES["infinite"]["last_stage"])
    for row_id, start in enumerate(range(1, INFINITE_LEVELS, LEVELS_PER_ROW), 1):
        following = start + LEVELS_PER_ROW
        stage, next_stage = (curves.interpolate(level, (1, INFINITE_LEVELS), stages)
                             for level in (start, following))
        first, beyond = infinite_foe(stage, start), infinite_foe(next_stage, following)
        rise = curves.Monster(*((b / a - 1) / LEVELS_PER_ROW for a, b in zip(first, beyond)))
        yield "InfiniteConfig", {
            "Id": row_id, "StartLevel": start, "EndLevel": following - 1,
            "Attr": number_text(first.attack), "AttrRise": rise.attack,
            "Def": number_text(first.defence), "DefRise": rise.defence,
            "HP": number_text(first.hp), "HpRise": rise.hp, **pay("infinite", stage),
        }


def babel_growth(floor):
    factor, below = 1.0, 0
    for last, rise in BABEL_GROWTH:
        factor *= rise ** max(0, min(floor, last) - below)
        below = last
    return factor


def babel_rate(floor):
    """Holds attack and defence to what suits a hero who can wear down the floor's hit points."""
    growth = babel_growth(floor)
    suited = foe("babel", curves.stage_of("hit", BABEL_BASE.hp * growth / MODES["babel"]["blows"]))
    return min(1.0, suited.attack / (BABEL_BASE.attack * growth),
               suited.defence / (BABEL_BASE.defence * growth))


def babel_guards():
    for band, start in enumerate(range(1, BABEL_FLOORS, FLOORS_PER_ROW), 1):
        guards = [row for row in sheets.names("babel_guards") if row["FirstFloor"] <= start][-1]
        for kind, skills in enumerate(("SoldierSkills", "CaptainSkills", "LordSkills"), 1):
            yield "MonsterBabelConfig", {
                "Id": band * 10 + kind, "Type": kind, "Name": guards["Names"][kind - 1],
                "StartLevel": start, "EndLevel": start + FLOORS_PER_ROW - 1,
                "SkillIdList": sheets.as_list(guards[skills]), "RuneCount": guards["Runes"],
                "AttrRate": babel_rate(start + FLOORS_PER_ROW // 2) * (kind + 1) / 2,
            }


def rows():
    for siege in sheets.names("sieges"):
        yield from siege_waves(siege)
        yield from siege_drops(siege)
    yield from infinite_levels()
    yield from babel_guards()
