"""Sets that are gathered piece by piece: cards, fashion, halidoms and relics."""

import loot
import sheets
from ids import Attr, Box, Group, Item, ItemType

# A page of cards portrays the bosses of every third map from its stage on.
_CARD_PAGES = {0: "江湖", 35: "奇境", 90: "神魔", 140: "天外"}
_CARD_ATTRIBUTES = [
    (Attr.AttIncrea, 1), (Attr.HpIncrea, 1), (Attr.DefIncrea, 1), (Attr.PhyAttIncrea, 2),
    (Attr.MagicAttIncrea, 2), (Attr.SpiritAttIncrea, 2), (Attr.HpIncrea, 2), (Attr.DefIncrea, 2),
    (Attr.CritDamage, 1), (Attr.PhyDamage, 1), (Attr.MagicDamage, 1), (Attr.SpiritDamage, 1)]
_CARD_COST = dict(RiseLevel=10, StartNubmer=1, RiseNumber=1)
# The batch upgrade can be told to leave this card, which shares its ink with the pages' own, alone.
_MASTER_CARD = 1_999_998
_MULTIPLIERS = [Attr.MulAttr, Attr.MulHp, Attr.MulDamageIncrea, Attr.MulDef]
_FIRST_HALIDOM = 40_000_051
_FIRST_RELIC = 5201


def _card_page(page, stage, title):
    quality = 3 + page
    card_ids = [1_900_001 + 100 * page + index for index in range(len(_CARD_ATTRIBUTES))]
    places = sheets.names("maps")[stage::3]
    for card_id, place, (attribute, value) in zip(card_ids, places, _CARD_ATTRIBUTES):
        text = f"{place['Region']}一带流传的{place['Boss']}画像。"
        yield "CardConfig", dict(Id=card_id, Stage=page, Name=place["Boss"], Quality=quality,
                                 AttrId=attribute, AttrValue=value * (page + 1), RiseId=card_id,
                                 Des=text, **_CARD_COST)
        yield loot.item(card_id, f"{place['Boss']}图", ItemType.Card, quality, text + "用于提升图鉴。")
    yield "CardConfig", dict(
        Id=1_999_001 + page, Stage=page, Name=f"{title}总纲", Quality=8, AttrValue=1,
        RiseId=Item.CardStone, RiseQualilty=quality, Des="本页图鉴的等级提高{0}%",
        RiseLevel=3, StartNubmer=10, RiseNumber=5)
    yield from loot.pool(Group.Cards + page + 1, f"{title}图鉴", ItemType.Card, card_ids,
                         loot.NUMBERS["cards_per_day"], stage)


def _cards():
    for page, (stage, title) in enumerate(_CARD_PAGES.items()):
        yield from _card_page(page, stage, title)
    yield "CardConfig", dict(
        Id=_MASTER_CARD, Stage=0, Name="万象总纲", Quality=8, AttrId=Attr.MulAttr, AttrValue=3,
        RiseId=Item.CardStone, Des="画尽万象，落笔便有千钧。", RiseLevel=3, StartNubmer=10, RiseNumber=5)


def _fashion_suit(number, suit):
    item_ids = []
    for part, piece in enumerate(sheets.names("fashion_parts"), 1):
        item_id, name = 2_100_000 + 100 * number + part, suit["Name"] + piece["Name"]
        value = [piece["AttrValue"] * number]
        item_ids.append(item_id)
        yield "FashionConfig", dict(Id=100 * number + part, SuitId=number, Part=part, Name=name,
                                    ItemId=item_id, AttrIdList=[piece["AttrId"]],
                                    AttrValueList=value, AttrRiseList=value)
        yield loot.item(item_id, name, ItemType.Fashion, 5,
                        f"{suit['Name']}套装中的{piece['Name']}。集齐八件可得套装属性，不占包裹。")
    yield "FashionSuitConfig", dict(Id=number, Name=suit["Name"], AttrIdList=suit["AttrIdList"],
                                    AttrValueList=[20, 30], AttrRiseList=[8, 12], MaxLevel=20)
    yield from loot.pool(Group.Fashion + number, f"{suit['Name']}时装", ItemType.Fashion, item_ids,
                         loot.NUMBERS["fashion_per_day"], suit["Stage"])


def _halidom_tab(layer, tab):
    first = (layer - 1) * len(tab["Names"])
    item_ids = [_FIRST_HALIDOM + first + index for index in range(len(tab["Names"]))]
    for index, (item_id, name) in enumerate(zip(item_ids, tab["Names"])):
        yield "HalidomConfig", dict(Id=first + index + 1, ItemId=item_id, Layer=layer, Name=name,
                                    AttrId=_MULTIPLIERS[index % len(_MULTIPLIERS)],
                                    AttrValue=10 + 5 * layer, RiseAttr=4 + 2 * layer)
        yield loot.item(item_id, name, ItemType.Halidom, 6,
                        f"前人留下的{name}，灵性未泯。用于激活与提升同名遗物，回收可得遗物粉尘。",
                        UseParam=layer, RecoveryItemId=Item.HalidomChip, RecoveryCount=4 + layer)
    yield from loot.pool(Group.Halidoms + layer, f"{layer}阶遗物", ItemType.Halidom, item_ids,
                         loot.NUMBERS["halidoms_per_day"], tab["Stage"])


def _relic_group(group, title):
    number = group["Group"]
    first = (number - 1) * len(group["Names"])
    item_ids = [_FIRST_RELIC + first + index for index in range(len(group["Names"]))]
    for index, (item_id, name) in enumerate(zip(item_ids, group["Names"])):
        yield "RelicConfig", dict(
            Id=first + index + 1, Type=number, ItemId=item_id, Name=name,
            AttrIdList=[_MULTIPLIERS[index % len(_MULTIPLIERS)],
                        Attr.CritDamageResist if index % 2 else Attr.CritDamage],
            AttrValueList=[8, 20 * number], AttrRiseList=[2, 10 * number])
        yield loot.item(item_id, name, ItemType.Material, 7,
                        f"{title}之一。用于提升同名神器，八件齐备方显真正的威力。")
    yield from loot.pool(Group.Relics + number, title, ItemType.Material, item_ids,
                         loot.NUMBERS["relics_per_day"], group["Stage"])
    yield loot.choice_box(Box.Relics + number, f"{title}匣", ItemType.Material, item_ids)


def rows():
    yield from _cards()
    for number, suit in enumerate(sheets.names("fashion"), 1):
        yield from _fashion_suit(number, suit)
    for layer, tab in enumerate(sheets.names("halidoms"), 1):
        yield from _halidom_tab(layer, tab)
    for group, row in zip(sheets.names("relics"), sheets.table("growth/RelicGroupConfig.csv")):
        yield from _relic_group(group, row["Name"])
