"""What the forge does to a slot or a piece, and what it asks for it."""

import curves
import gear
import income
import loot
import sheets
from ids import Attr, Group, Item, ItemType

_SLOTS = sheets.names("gear_slots")
_FAMILIES = sheets.names("gear_families")
_STONES = sheets.names("grade_stones")
_FIRST_STONE = 50_000_001
_STAGES_PER_STONE = 10
_STONES_PER_GRADE = 3
_STRENGTH_BAND_ENDS = [25, 100, 500, 2000, 5000, *range(10_000, 520_001, 10_000)]


def _strength_row(slot):
    # The game multiplies whole factors by L(L+1)/2, so a slot's share is at least 1.
    attack = 10 * curves.NUMBERS["gear"]["strength_factor"]
    gains = gear.shares(slot, (Attr.PhyAtt, attack), (Attr.Def, attack / 5), (Attr.HP, attack * 10))
    if Attr.PhyAtt in gains:
        gains |= dict.fromkeys((Attr.MagicAtt, Attr.SpiritAtt), gains[Attr.PhyAtt])
    attributes = sorted(gains)
    return dict(Id=slot["Slot"], Position=slot["Slot"], AttrList=attributes,
                AttrValueList=[gains[attribute] for attribute in attributes])


def _slots():
    for slot in _SLOTS:
        number = slot["Slot"]
        yield "EquipStrengthConfig", _strength_row(slot)
        reform = ([Attr.MulAttr, Attr.CritDamage, Attr.MulDamageIncrea] if slot["Attack"]
                  else [Attr.MulHp, Attr.CritDamageResist, Attr.MulDef])
        yield "EquipReformConfig", dict(Id=number, Position=number, AttrList=reform,
                                        AttrValueList=[2, 20, 2], RequireLevel=[0, 10, 30])
        yield "StoneSetConfig", dict(Id=number, Name=slot["Name"], TypeList=slot["Gems"])


def _strength_fees():
    fee = 1
    for number, (first, last) in enumerate(income.bands(_STRENGTH_BAND_ENDS), 1):
        stages = curves.stage_of("strength", first), curves.stage_of("strength", last)
        gold = income.earned("gold", *stages) * income.NUMBERS["strength_share"] / len(_SLOTS)
        fee = max(fee, curves.rounded(gold / income.base_sum(first, last), 2))
        yield "EquipStrengthFeeConfig", dict(Id=number, StartLevel=first, EndLevel=last, Fee=fee)


def _grade_stones():
    for index, stone in enumerate(_STONES):
        stone_id, name = _FIRST_STONE + index, stone["Name"]
        stage = _FAMILIES[0]["Stage"] + index * _STAGES_PER_STONE
        yield loot.item(stone_id, name, ItemType.Material, 6,
                        f"第{index + 1}品升阶石，出自{sheets.names('maps')[stage]['Name']}起的十处地图。"
                        "用于红装及更高装备的升阶，回收可得淬炼石。",
                        UseParam=index + 1, RecoveryItemId=Item.HoneStone, RecoveryCount=5 + index)
        group_id = Group.GradeStones + index + 1
        yield loot.group(group_id, name, ItemType.Material, [stone_id])
        yield loot.limited_drop(group_id, name, group_id, loot.NUMBERS["grade_stones_per_day"],
                                stage, stage + _STAGES_PER_STONE - 1)
        # A player who has moved on can break a finer stone down in place of going back.
        if index > 0:
            yield "CompositeConfig", dict(
                Id=600 + index, Type="升阶石", TargetName=_STONES[index - 1]["Name"],
                TargetType=ItemType.Material, TargetId=stone_id - 1,
                ItemTypeList=[ItemType.Material], ItemIdList=[stone_id], ItemCountList=[1],
                ItemQualityList=[0])


def _grades(family):
    """The stones of a family's grades run evenly from its first map to the last."""
    first_stone = (family["Stage"] - _FAMILIES[0]["Stage"]) // _STAGES_PER_STONE
    for part in gear.parts(family):
        for grade in range(1, family["TopGrade"]):
            onward = (grade - 1) * (len(_STONES) - first_stone) // (family["TopGrade"] - 1)
            yield "EquipGradeConfig", dict(
                Id=100 * part + grade, Quanlity=gear.top_quality(family), Part=part, Layer=grade,
                MetailId=family["Essence"], MetailCount=grade + 1,
                MetailId1=_FIRST_STONE + first_stone + onward, MetailCount1=_STONES_PER_GRADE)


def rows():
    yield from _slots()
    yield from _strength_fees()
    yield from _grade_stones()
    for family in _FAMILIES:
        yield from _grades(family)
