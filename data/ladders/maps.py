"""The maps, each with its monster, its boss and its drop list."""

import curves
import gear
import income
import loot
import sheets
from ids import Group

_NUMBERS = curves.NUMBERS["maps"]
# Chaos equipment is on the maps' own lists, since only there does the quality bonus count.
_CHAOS = sheets.names("gear_families")[-1]


def _layer(stage):
    return stage // curves.MAPS_PER_LAYER + 1


def _drop_list(stage):
    special_level = 1 + stage * gear.DROPPED_SPECIAL_LEVELS // curves.MAP_COUNT
    odds = {gear.drop_group(stage): loot.NUMBERS["gear_odds"],
            Group.SpecialPieces + special_level: loot.odds(loot.NUMBERS["special_pieces_per_day"])}
    for source in sheets.names("sources"):
        if source["Way"] == "map" and stage >= source["Stage"]:
            odds[source["Group"]] = loot.odds(source["PerDay"])
    if stage >= _CHAOS["Stage"]:
        odds[Group.RareGear + _CHAOS["Cycle"]] = loot.odds(loot.NUMBERS["rare_gear_per_day"][-1])
    return dict(DropIdList=list(odds), DropRateList=list(odds.values()))


def _fighter(stage, name, toughness, attack_column, reward):
    numbers = curves.monster(stage, **toughness)
    seasoning = _layer(stage) - 1
    share = reward * income.NUMBERS["kill_share"]
    return {
        "Id": curves.FIRST_MAP + stage, "MapId": curves.FIRST_MAP + stage, "Layer": _layer(stage),
        "Name": name, attack_column: curves.number_text(numbers.attack),
        "Def": curves.number_text(numbers.defence), "HP": curves.number_text(numbers.hp),
        "DamageIncrea": 10 * seasoning, "CritRate": 3 * seasoning, "CritDamage": 20 * seasoning,
        "Speed": 10 * seasoning, "Miss": 4 * seasoning, "Accuracy": 5 * seasoning,
        "Exp": curves.rounded(share * income.payment_at("exp", stage)),
        "Gold": curves.rounded(share * income.payment_at("gold", stage)),
    }


def rows():
    for stage, place in enumerate(sheets.names("maps")):
        map_id = curves.FIRST_MAP + stage
        yield "MapConfig", dict(
            Id=map_id, Name=place["Name"], Memo=place["Region"], Level=_layer(stage),
            Layer=_layer(stage), LevelRequired=place["Boss"], BoosId=map_id,
            DropLevel=gear.drop_level(stage), **_drop_list(stage))
        yield "MonsterBase", _fighter(stage, place["Monster"], _NUMBERS["monster"], "Attr", 1)
        yield "BossConfig", _fighter(stage, place["Boss"], _NUMBERS["boss"], "PhyAttr",
                                     _NUMBERS["boss_reward"])
