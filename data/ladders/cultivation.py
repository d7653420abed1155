"""Growth that is bought level by level: the wing, soul rings and bones, and the pill tracks."""

import curves
import income
import loot
import sheets
from ids import Attr, Box, Group, ItemType

# Above every cap that rebirths and artifacts can give.
_TOP_LEVEL = 260
_WING_BAND = 20
_AURA_LEVEL = 10
_FIRST_BONE = 5100
_PILL_STEPS, _PILL_POINTS = 9, 20
_PILL_POINT_ATTRIBUTES = [Attr.MulAttr, Attr.MulHp, Attr.MulDamageIncrea, Attr.MulDef]
# By table: the fee column, the fee, the attributes of the plain steps, what one adds, and a point.
_PILL_TRACKS = {
    "PillConfig": ("FeeRise", 10, [Attr.AttIncrea, Attr.HpIncrea, Attr.DefIncrea], 1, 1),
    "PillConfig2": ("Fee", 5, [Attr.DamageIncrea, Attr.CritDamage, Attr.CritDamageResist], 1.5, 2),
    "PillConfig3": ("Fee", 5, [Attr.PhyDamage, Attr.MagicDamage, Attr.SpiritDamage], 5, 4),
}


def _wing():
    factor = curves.NUMBERS["wing"]["factor_per_band"]
    ends = range(_WING_BAND, _TOP_LEVEL + 1, _WING_BAND)
    for band, (first, last) in enumerate(income.bands(ends)):
        rise = curves.rounded(100 * factor**band * (factor - 1) / _WING_BAND)
        multiplier = round(100 * (factor**band - 1)) + rise
        yield "WingConfig", dict(
            Id=band + 1, StartLevel=first, EndLevel=last, Fee=first + 1, FeeRise=1,
            AttrIdList=[Attr.MulAttr, Attr.MulHp, Attr.DefIncrea, Attr.MoveSpeed],
            AttrValueList=[multiplier, multiplier, 5 * first, 2 * first],
            AttrRiseList=[rise, rise, 5, 2])


def _soul_ring(ring, aura):
    number, gain = ring["Id"], ring["AttrValue"]
    fee = curves.NUMBERS["soul_ring"]["shards_per_level"] * number
    yield "SoulRingConfig", dict(Id=number, Name=ring["Name"])
    dormant = dict(LockMemo=f"{_AURA_LEVEL}级觉醒{aura['Name']}", AurasMemo=f"觉醒后提高{aura['Memo']}")
    awake = dict(AurasId=number, AurasLevel=1, AurasRise=1, LockMemo=aura["Name"] + "{0}级",
                 AurasMemo=aura["Memo"] + "+{0}%")
    for band, (first, last) in enumerate(income.bands([_AURA_LEVEL - 1, _TOP_LEVEL])):
        yield "SoulRingAttrConfig", dict(
            Id=10 * number + band, Sid=number, StartLevel=first, EndLevel=last,
            AttrIdList=[ring["AttrId"]], AttrValueList=[gain * first], AttrRiseList=[gain],
            Fee=fee * first, RiseFee=fee, **(awake if band else dormant))
    yield "SoulBoneConfig", dict(
        Id=number, Sid=number, Name=ring["Bone"], StartLevel=0, EndLevel=_TOP_LEVEL,
        AttrIdList=[ring["BoneAttrId"]], AttrValueList=[ring["BoneValue"]],
        ItemId=_FIRST_BONE + number)
    yield loot.item(_FIRST_BONE + number, ring["Bone"], ItemType.Material, 6,
                    f"与{ring['Name']}同源的异兽遗骨。用于提升同名魂骨，魂环越强，魂骨越强。")


def _souls():
    rings = sheets.names("soul_rings")
    for ring, aura in zip(rings, sheets.table("growth/AurasAttrConfig.csv")):
        yield from _soul_ring(ring, aura)
    bones = [_FIRST_BONE + ring["Id"] for ring in rings]
    yield loot.group(Group.SoulBones, "魂骨", ItemType.Material, bones)
    yield loot.choice_box(Box.SoulBone, "魂骨匣", ItemType.Material, bones)


def _pills():
    for table, (fee_column, fee, attributes, step_value, point_value) in _PILL_TRACKS.items():
        for step in range(_PILL_STEPS):
            yield table, {"Id": step + 1, "Type": 1, "Position": step + 1, fee_column: fee,
                          "AttrId": attributes[step % len(attributes)], "AttrValue": step_value}
        for point in range(_PILL_POINTS):
            attribute = _PILL_POINT_ATTRIBUTES[point % len(_PILL_POINT_ATTRIBUTES)]
            yield table, {"Id": _PILL_STEPS + point + 1, "Type": 2, "Position": point + 1,
                          fee_column: 2 * fee, "AttrId": attribute, "AttrValue": point_value}


def rows():
    yield from _wing()
    yield from _souls()
    yield from _pills()
