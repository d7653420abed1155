"""The items behind the hand-made growth tables, their drop groups, and the maps' limited drops."""

import loot
import sheets
from ids import Box, Group, ItemType

_GEMS_PER_BOX = 10


def _materials():
    for row in sheets.table("items/ItemConfig.csv"):
        if row["Type"] != ItemType.Pet:
            yield loot.group(row["Id"], row["Name"], row["Type"], [row["Id"]])


def _artifacts():
    artifacts = sheets.table("growth/ArtifactConfig.csv")
    for row in artifacts:
        yield loot.item(row["ItemId"], row["Name"], ItemType.Artifact, row["Quality"], row["Des"])
        yield loot.group(row["ItemId"], row["Name"], ItemType.Artifact, [row["ItemId"]])
    yield loot.group(Group.Artifacts, "法宝", ItemType.Artifact, (row["ItemId"] for row in artifacts))


def _collection(path, name, kind, quality, use, group_id, box_id, box_count=1):
    table = sheets.table(path)
    for row in table:
        yield loot.item(row["ItemId"], row["Name"], kind, quality, use.format(row["Name"]))
    item_ids = [row["ItemId"] for row in table]
    yield loot.group(group_id, name, kind, item_ids)
    yield loot.choice_box(box_id, f"{name}匣", kind, item_ids, box_count)


def _groups():
    yield from _materials()
    yield from _artifacts()
    yield from _collection("equipment/StoneConfig.csv", "宝石", ItemType.Material, 4,
                           "未经雕琢的{}。在锻造中镶嵌到装备部位上，或用来提升它。",
                           Group.Gems, Box.Gem, _GEMS_PER_BOX)
    yield from _collection("growth/RingConfig.csv", "特戒", ItemType.Ring, 6,
                           "内圈刻着旧主人的名字。用于激活与提升{}。", Group.Rings, Box.Ring)
    yield from _collection("growth/CardSpecialConfig.csv", "仙鉴", ItemType.Card, 8,
                           "画中灵兽偶尔会眨眼。用于提升{}，不占包裹。",
                           Group.SpecialCards, Box.SpecialCard)


def rows():
    made = list(_groups())
    yield from made
    groups = [row for table, row in made if table == "DropConfig"]
    names = {row["Id"]: row["Name"] for row in groups + sheets.table("drops/DropConfig.csv")}
    names[Group.SoulBones] = "魂骨"
    for source in sheets.names("sources"):
        if source["Way"] != "map":
            yield loot.limited_drop(source["Id"], names[source["Group"]], source["Group"],
                                    source["PerDay"], source["Stage"],
                                    online=source["Way"] == "online")
