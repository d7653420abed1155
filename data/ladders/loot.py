"""Rows that every topic with something to collect needs: items, drop groups and their sources."""

import curves
from ids import ItemType

NUMBERS = curves.NUMBERS["drops"]
LAST_STAGE = curves.MAP_COUNT - 1
_ONLINE_ONLY, _ALSO_OFFLINE = 0, 98
_CHOOSE_ONE = 1
_ONE_TO_A_CELL = (ItemType.Equip, ItemType.GiftPackEquip, ItemType.GiftPackExclusive)
# A limited drop is certain after this many times its usual wait.
_PITY = 3


def item(item_id, name, kind, quality, description, **columns):
    return "ItemConfig", dict(Id=item_id, Name=name, Type=kind, Quality=quality, Des=description,
                              Price=100 * quality, MaxNum=999_999_999, **columns)


def group(group_id, name, kind, item_ids, level=0):
    """A drop group that pays one of the items."""
    return "DropConfig", dict(Id=group_id, Name=name, Level=level, ItemType=kind, Quantity=1,
                              ItemIdList=list(item_ids))


def choice_box(box_id, name, kind, item_ids, count=1):
    """A pack from which the player picks one of the items."""
    item_ids = list(item_ids)
    return "GiftPackConfig", dict(
        Id=box_id, Name=name, GiftType=_CHOOSE_ONE, OpenType=int(kind not in _ONE_TO_A_CELL),
        ItemTypeList=[kind] * len(item_ids), ItemIdList=item_ids,
        ItemCountList=[count] * len(item_ids))


def odds(per_day, online=False):
    """One in how many kills must pay for so many drops in a day of play."""
    kills = NUMBERS["kills_per_day"] * (NUMBERS["online_share"] if online else 1)
    return curves.rounded(kills / per_day)


def limited_drop(row_id, name, group_id, per_day, stage, last_stage=LAST_STAGE, online=False):
    """A drop of the maps from a stage on. Saves keep its pity count under row_id."""
    rate = odds(per_day, online)
    return "DropLimitConfig", dict(
        Id=row_id, Name=name, Type=_ONLINE_ONLY if online else _ALSO_OFFLINE, DropId=group_id,
        StartMapId=curves.FIRST_MAP + stage, EndMapId=curves.FIRST_MAP + last_stage,
        Rate=rate, EndRate=rate * _PITY, StartDate="2000-01-01", EndDate="2999-01-01")


def pool(group_id, name, kind, item_ids, per_day, stage):
    """A drop group together with the limited drop that pays it from a stage on."""
    yield group(group_id, name, kind, item_ids)
    yield limited_drop(group_id, name, group_id, per_day, stage)
