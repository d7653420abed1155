"""What an exclusive item gives at each layer, and what the next layer costs."""

from typing import NamedTuple

from ids import Attr

TOP_LAYER = 12
SHARD, HEART, GOLDEN_ESSENCE, CRYSTAL, DARK_ESSENCE = 4005, 4010, 4035, 4037, 4039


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


def rows():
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
