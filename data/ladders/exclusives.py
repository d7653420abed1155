"""What an exclusive item gives at each layer, what the next layer costs, and the boxes of rare ones."""

from itertools import cycle as repeated
from typing import NamedTuple

import loot
import sheets
import skills
from ids import Attr, Box, ItemType

TOP_LAYER = 12
SHARD, HEART, GOLDEN_ESSENCE, CRYSTAL, DARK_ESSENCE = 4005, 4010, 4035, 4037, 4039
GOLDEN_FAMILY, DARK_FAMILY = 2, 3


class Family(NamedTuple):
    attributes: list
    percent_per_layer: int  # for each point of quality
    percent_per_level: int
    devour_cost: dict  # times the layer
    level_cost: dict


FAMILIES = {
    1: Family([Attr.MulAttr, Attr.MulHp], 1, 1, {SHARD: 100, HEART: 5}, {SHARD: 50, HEART: 5}),
    2: Family([Attr.MulDamageIncrea, Attr.MulHp, Attr.MulDef], 1, 2,
              {GOLDEN_ESSENCE: 2, CRYSTAL: 5}, {GOLDEN_ESSENCE: 1, HEART: 20}),
    3: Family([Attr.MulAttr, Attr.MulHp], 2, 3,
              {DARK_ESSENCE: 2, CRYSTAL: 15}, {DARK_ESSENCE: 1, HEART: 40}),
}


def _box(box_id, name, family, rune_type, rune_ids):
    """A choice among a family's items at their best quality, each with a rune and its suit."""
    items = [item for item in sheets.table("exclusives/ExclusiveConfig.csv")
             if item["Cycle"] == family]
    quality = skills.HIGH_RUNES[rune_type][0]
    pack_ids = [box_id * 10 + place for place in range(len(items))]
    for pack_id, item, rune_id in zip(pack_ids, items, repeated(rune_ids)):
        yield "GiftPackExclusiveConfig", {
            "Id": pack_id, "ExclusiveId": item["Id"], "Quality": quality,
            "RuneId": rune_id, "SuitId": rune_id,
        }
    yield loot.choice_box(box_id, name, ItemType.GiftPackExclusive, pack_ids)


def _boxes():
    """Only the best quality can devour, and the maps drop it far too seldom to make a set."""
    for role, role_name in skills.ROLE_NAMES.items():
        runes = skills.striking_rune_ids(role, skills.GOLDEN_TYPE)
        yield from _box(Box.GoldenExclusives + role, f"{role_name}曜日匣", GOLDEN_FAMILY,
                        skills.GOLDEN_TYPE, runes)
    layers = sorted({skill["SkillLayer"] for skill in skills.striking_skills()}, reverse=True)
    yield from _box(Box.DarkExclusives, "幽夜匣", DARK_FAMILY, skills.LAYER_TYPE,
                    [skills.layer_rune_id(layer) for layer in layers])


def rows():
    yield from _boxes()
    for cycle, family in FAMILIES.items():
        count = len(family.attributes)
        for layer in range(1, TOP_LAYER + 1):
            key = {"Id": cycle * 100 + layer, "Cycle": cycle}
            yield "ExclusiveAttrConfig", {
                **key, "Level": layer, "AttrIdList": family.attributes,
                "AttrValueList": [cycle + layer * family.percent_per_layer] * count,
                "AttchValueList": [family.percent_per_level] * count,
            }
            yield "ExclusiveDevourConfig", {
                **key, "Layer": layer,
                "ItemIdList": list(family.devour_cost),
                "ItemCountList": [amount * layer for amount in family.devour_cost.values()],
                "UpItemIdList": list(family.level_cost),
                "UpItemCountList": list(family.level_cost.values()),
            }
