"""The numbers by which tables refer to attributes, item kinds, materials and drop groups."""

from enum import IntEnum


class Attr(IntEnum):
    HP = 1
    PhyAtt = 2
    MagicAtt = 3
    SpiritAtt = 4
    Def = 5
    Speed = 6
    Lucky = 7
    CritRate = 8
    CritDamage = 9
    CritRateResist = 10
    CritDamageResist = 11
    DamageIncrea = 12
    DamageResist = 13
    AttIncrea = 14
    HpIncrea = 15
    DefIncrea = 16
    ExpIncrea = 18
    BurstIncrea = 19
    GoldIncrea = 20
    QualityIncrea = 24
    PhyAttIncrea = 26
    MagicAttIncrea = 27
    SpiritAttIncrea = 28
    MoveSpeed = 29
    PhyDamage = 33
    MagicDamage = 34
    SpiritDamage = 35
    AurasDamageIncrea = 202
    MulAttr = 2001
    MulDef = 2002
    MulHp = 2003
    MulAttrPhy = 2004
    MulAttrMagic = 2005
    MulAttrSpirit = 2006
    MulPhyDamageRise = 2007
    MulMagicDamageRise = 2008
    MulSpiritDamageRise = 2009
    MulDamageIncrea = 2010


class ItemType(IntEnum):
    Equip = 2
    SkillBox = 3
    GiftPack = 4
    Material = 5
    GoldPack = 7
    ExpPack = 8
    Ticket = 9
    Exclusive = 10
    Card = 11
    GiftPackExclusive = 12
    Fashion = 13
    Halidom = 14
    Material_Usable = 15
    Pet = 16
    Artifact = 18
    Ring = 19
    GiftPackEquip = 20


class Item(IntEnum):
    """Rows of items/ItemConfig.csv that ladders name."""

    SpecialStone = 4007
    HoneStone = 4011
    HalidomChip = 4018
    CardStone = 4101


class Group(IntEnum):
    """Drop groups; a run of groups is numbered from its base + 1. A material is its own group."""

    SpecialPieces = 100
    RareGear = 400
    Gems = 501
    SoulBones = 502
    Rings = 503
    SpecialCards = 504
    Artifacts = 505
    Relics = 510
    Cards = 530
    Fashion = 540
    Halidoms = 550
    GradeStones = 560
    Gear = 1000


class Box(IntEnum):
    """Choose-one gift packs. Relic boxes add their group, equipment 10 x family + role, and
    golden exclusives and chaos equipment their role."""

    Gem = 7001
    SoulBone = 7002
    Ring = 7003
    SpecialCard = 7004
    Relics = 7010
    RareGear = 7030
    GoldenExclusives = 7060
    DarkExclusives = 7070
    ChaosGear = 7080
