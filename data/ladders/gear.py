"""Equipment: the ordinary tiers, the rare families, the special pieces, and their set bonuses.

The id of a piece is cycle x 1,000,000 + tier x 1000 + role x 100 + part; that of a special piece
is its kind (1 to 4) x 100 + its level.
"""

from itertools import cycle as repeated

import curves
import income
import loot
import sheets
import skills
from ids import Attr, Box, Group, Item, ItemType

ROLES = {1: "战士", 2: "法师", 3: "道士"}
DROPPED_SPECIAL_LEVELS = 10
RED, GOLDEN, DARK_GOLD, CHAOS = 2, 3, 4, 5
_TOP_SPECIAL_LEVEL = 20
_NUMBERS = curves.NUMBERS["gear"]
_SLOTS = sheets.names("gear_slots")
_TIERS = sheets.names("gear_tiers")
_PARTS = [slot for slot in _SLOTS if slot["Slot"] == slot["Part"]]
# The bonus of each two-piece set in the first tier, by the lower of its parts.
_PAIR_BONUSES = {1: (Attr.AttIncrea, 10), 3: (Attr.CritDamage, 10), 5: (Attr.DefIncrea, 10),
                 7: (Attr.DamageIncrea, 5), 9: (Attr.HpIncrea, 10)}


def drop_level(stage):
    return max(10, 10 * stage)


def drop_group(stage):
    return Group.Gear + max(1, stage)


def top_quality(family):
    return family["Cycle"] + 4


def parts(family):
    """The family's parts, each with its slot. The later families have a piece for every slot."""
    slots = _PARTS if family["FirstSlot"] == 1 else _SLOTS
    return {slot["Slot"] + family["FirstSlot"] - 1: slot for slot in slots}


def of_role(first_attribute, role):
    """One of three attributes that stand in the order of the roles."""
    return first_attribute + role - 1


def shares(slot, attack, defence, hp):
    """A slot's part of three (attribute, value of a whole set) pairs."""
    tenths = slot["Attack"], slot["Defence"], slot["HP"]
    return {attribute: curves.rounded(value * share / 10)
            for (attribute, value), share in zip((attack, defence, hp), tenths) if share}


def _piece_id(cycle, tier, role, part):
    return cycle * 1_000_000 + tier * 1000 + role * 100 + part


def _piece(cycle, tier, role, part, slot, prefix, stage, attributes, **columns):
    positions = [part] if part > len(_SLOTS) else [s["Slot"] for s in _SLOTS if s["Part"] == part]
    return "EquipConfig", dict(
        Id=_piece_id(cycle, tier, role, part), Name=prefix + slot["Nouns"][role - 1], Cycle=cycle,
        Role=role, Part=part, Position=positions, LevelRequired=drop_level(stage),
        BaseArray=list(attributes), AttributeBase=list(attributes.values()),
        Price=curves.rounded(income.payment_at("gold", stage) / 2), **columns)


def _flat_attributes(slot, role, stage, factor=1):
    attack = income.base(curves.planned("level", stage)) * _NUMBERS["set_share"] * factor
    return shares(slot, (of_role(Attr.PhyAtt, role), attack), (Attr.Def, attack / 5),
                  (Attr.HP, attack * 10))


def _ordinary():
    for tier, row in enumerate(_TIERS):
        for role in ROLES:
            for slot in _PARTS:
                yield _piece(1, tier, role, slot["Part"], slot, row["Name"], row["Stage"],
                             _flat_attributes(slot, role, row["Stage"]))
        # Red equipment has the level of a tier, and so shares its two-piece sets.
        for part, (attribute, value) in _PAIR_BONUSES.items():
            yield "EquipGroupConfig", dict(
                Id=100 * (tier + 1) + part, Level=drop_level(row["Stage"]), Position=part,
                AttrIdList=[attribute], AttrValueList=[value * (tier + 2) // 2])


def _ordinary_groups():
    # The tower asks for one level more once the last map is cleared.
    for stage in range(1, curves.MAP_COUNT + 1):
        tier = max(tier for tier, row in enumerate(_TIERS) if row["Stage"] <= stage)
        pieces = [_piece_id(1, tier, role, slot["Part"]) for role in ROLES for slot in _PARTS]
        yield loot.group(drop_group(stage), f"{_TIERS[tier]['Name']}装备", ItemType.Equip, pieces,
                         drop_level(stage))


def _rare_attributes(family, slot, role):
    """Grading doubles a base value, so each family raises a different factor of the hero's blow."""
    if family["Cycle"] == RED:
        return _flat_attributes(slot, role, family["Stage"], _NUMBERS["red_factor"])
    if family["Cycle"] == GOLDEN:
        return shares(slot, (of_role(Attr.PhyAttIncrea, role), 500), (Attr.DefIncrea, 500),
                      (Attr.HpIncrea, 500))
    if family["Cycle"] == DARK_GOLD:
        return shares(slot, (of_role(Attr.PhyDamage, role), 300), (Attr.MulDef, 10),
                      (Attr.MulHp, 10))
    return shares(slot, (of_role(Attr.MulAttrPhy, role), 20), (Attr.MulDef, 20), (Attr.MulHp, 20))


def _family_sets(family):
    for role in ROLES:
        steps = {2: Attr.MulDef, 4: Attr.MulHp, 7: of_role(Attr.MulAttrPhy, role),
                 10: Attr.MulDamageIncrea}
        for count, attribute in steps.items():
            yield "EquipRedConfig", dict(
                Id=top_quality(family) * 1000 + role * 100 + count, Role=role, Count=count,
                Quality=top_quality(family), AttrId=attribute, AttrValue=10 * family["Cycle"],
                AttrRise=5 * family["Cycle"])


def _chaos_box(family, role, piece_ids):
    """Only the best quality can be graded, and luck alone may withhold it for months."""
    box_id = Box.ChaosGear + role
    pack_ids = [box_id * 10 + place for place in range(len(piece_ids))]
    runes = repeated(skills.striking_rune_ids(role, skills.CHAOS_TYPE))
    entries = [Attr.MulAttr, Attr.MulHp, Attr.MulDef, Attr.CritDamage, Attr.DamageIncrea]
    for pack_id, piece_id, rune_id in zip(pack_ids, piece_ids, runes):
        yield "GiftPackEquipConfig", dict(
            Id=pack_id, EquipId=piece_id, Quality=top_quality(family), Cycle=CHAOS,
            RuneId=rune_id, SuitId=rune_id, AttrIdList=entries)
    yield loot.choice_box(box_id, f"{ROLES[role]}{family['Name']}匣", ItemType.GiftPackEquip,
                          pack_ids)


def _family(family, per_day):
    cycle, stage, name = family["Cycle"], family["Stage"], family["Name"]
    pieces = {role: [_piece_id(cycle, 0, role, part) for part in parts(family)] for role in ROLES}
    for role in ROLES:
        for part, slot in parts(family).items():
            yield _piece(cycle, 0, role, part, slot, family["Names"][role - 1], stage,
                         _rare_attributes(family, slot, role), Quality=family["Quality"],
                         RecoveryItemId=family["Essence"])
    yield from _family_sets(family)
    group_id = Group.RareGear + cycle
    yield loot.group(group_id, name, ItemType.Equip, sum(pieces.values(), []))
    if cycle == CHAOS:
        for role in ROLES:
            yield from _chaos_box(family, role, pieces[role])
    else:
        yield loot.limited_drop(group_id, name, group_id, per_day, stage)
        for role, role_name in ROLES.items():
            yield loot.choice_box(Box.RareGear + 10 * (cycle - RED) + role, f"{role_name}{name}匣",
                                  ItemType.Equip, pieces[role])


def _special_name(kind, level):
    return f"{kind['Names'][(level - 1) // 5]}{kind['Name']}{level}级"


def _special_step_fee(level):
    """Doubling up to the levels that drop makes recycling return just what a piece cost."""
    beyond = level - DROPPED_SPECIAL_LEVELS
    return 2**level if beyond < 0 else 10_000 * (beyond + 1) ** 2


def _special_piece(number, kind, level):
    piece_id = 100 * number + level
    # From quality 3 on a piece would roll a rune, and there are none without a role.
    quality = 1 if level < DROPPED_SPECIAL_LEVELS else 2
    yield "EquipConfig", dict(
        Id=piece_id, Name=_special_name(kind, level), Cycle=0, Part=kind["Part"],
        Position=[kind["Part"]], LevelRequired=level, RandomAttr=1, Quality=quality,
        BaseArray=kind["AttrIdList"], Price=1000 * level,
        AttributeBase=[value * level for value in kind["AttrValueList"]])
    yield "EquipSpeicalConfig", dict(Id=piece_id, ItemId=piece_id, Layer=1, Fee=2 * level,
                                     FeeItemId=Item.SpecialStone)
    if level < _TOP_SPECIAL_LEVEL:
        yield "CompositeConfig", dict(
            Id=piece_id, Type=kind["Name"], TargetName=_special_name(kind, level + 1),
            TargetType=ItemType.Equip, TargetId=piece_id + 1, AutoHide=1,
            ItemTypeList=[ItemType.Equip, ItemType.Material],
            ItemIdList=[piece_id, Item.SpecialStone], ItemCountList=[1, _special_step_fee(level)],
            ItemQualityList=[quality, 0])


def _specials():
    kinds = list(enumerate(sheets.names("special_pieces"), 1))
    for number, kind in kinds:
        for level in range(1, _TOP_SPECIAL_LEVEL + 1):
            yield from _special_piece(number, kind, level)
    for level in range(1, DROPPED_SPECIAL_LEVELS + 1):
        yield loot.group(Group.SpecialPieces + level, f"{level}级四格装备", ItemType.Equip,
                         (100 * number + level for number, _ in kinds))


def rows():
    yield from _ordinary()
    yield from _ordinary_groups()
    for family, per_day in zip(sheets.names("gear_families"), loot.NUMBERS["rare_gear_per_day"]):
        yield from _family(family, per_day)
    yield from _specials()
