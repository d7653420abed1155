"""Skill books, divine materials, and the runes and suits of qualities 7 to 9."""

import loot
import sheets
from ids import ItemType

LAYER_NUMERALS = "一 二 三 四 五 六 七 八 九 十 十一 十二".split()
ROLE_NAMES = {1: "战士", 2: "法师", 3: "道士"}
BOOK_PAGES = 4006
BOOK_EXP = 50  # one level of a skill whose Exp is 5
DIVINE_QUALITY = 6
STRIKING_TYPES = (1, 2, 3)

GOLDEN_TYPE, LAYER_TYPE, CHAOS_TYPE = 2, 3, 5
# By rune type: the quality that carries it, and the percent that one rune and a whole suit add.
HIGH_RUNES = {GOLDEN_TYPE: (7, 20, 60), LAYER_TYPE: (8, 30, 100), CHAOS_TYPE: (9, 60, 200)}
COPIES_THAT_COUNT = 10


def role_skills():
    return [skill for skill in sheets.table("skills/SkillConfig.csv")
            if skill["SkillLayer"] <= len(LAYER_NUMERALS)]


def book(skill):
    layer = skill["SkillLayer"]
    return {
        "Id": skill["Id"], "Name": skill["Name"], "Type": ItemType.SkillBox,
        "Quality": 2 + layer // 3, "Price": 100 * layer, "MaxNum": 999_999, "UseParam": BOOK_EXP,
        "RecoveryItemId": BOOK_PAGES, "RecoveryCount": layer,
        "Des": f"{ROLE_NAMES[skill['Role']]}的第{LAYER_NUMERALS[layer - 1]}门功夫。"
               "初读可习得此技，再读可增长技能经验。",
    }


def divine_material(part):
    name = part["Name"] + "玉髓"
    yield loot.item(part["ItemId"], name, ItemType.Material, DIVINE_QUALITY,
                    f"封着前人一念顿悟的暖玉。用于神技的“{part['Name']}”一关，出自无尽闯关。")
    yield loot.group(part["ItemId"], name, ItemType.Material, [part["ItemId"]])


def rune_and_suit(rune_type, owner, subject, layer, rune_name, suit_name):
    """A rune with the suit that is rolled for it; the later the skill, the rarer."""
    quality, rune_percent, suit_percent = HIGH_RUNES[rune_type]
    weight = 200 - 10 * layer
    shared = {"Type": rune_type, "EquipRate": weight, **owner}
    yield "SkillRuneConfig", {
        **shared, "Name": rune_name, "ExclusiveRate": weight, "Max": COPIES_THAT_COUNT,
        "StartQuality": quality, "EndQuality": quality,
        "PercentRate": rune_percent, "Des": f"{subject}系数倍率+{rune_percent}%",
    }
    yield "SkillSuitConfig", {
        **shared, "Name": suit_name,
        "PercentRate": suit_percent, "Des": f"{subject}系数倍率+{suit_percent}%",
    }


def striking_skills():
    """The skills that deal damage, the latest first."""
    return [skill for skill in reversed(role_skills()) if skill["Type"] in STRIKING_TYPES]


def striking_rune_ids(role, rune_type):
    return [skill_rune_id(skill, rune_type) for skill in striking_skills() if skill["Role"] == role]


def skill_rune_id(skill, rune_type):
    return skill["Id"] * 100 + rune_type * 10 + 1


def layer_rune_id(layer):
    return 900_000 + layer


def high_runes():
    for skill in role_skills():
        for rune_type, rune_word, suit_word in ((GOLDEN_TYPE, "真意", "大成"),
                                                (CHAOS_TYPE, "本源", "化境")):
            owner = {"Id": skill_rune_id(skill, rune_type),
                     "Role": skill["Role"], "SkillId": skill["Id"]}
            yield from rune_and_suit(rune_type, owner, "", skill["SkillLayer"],
                                     f"{skill['Name']}·{rune_word}", f"{skill['Name']}·{suit_word}")
    for layer, numeral in enumerate(LAYER_NUMERALS, 1):
        yield from rune_and_suit(LAYER_TYPE, {"Id": layer_rune_id(layer), "SkillLayer": layer},
                                 f"各职业第{numeral}门技能的", layer,
                                 f"{numeral}阶·专精", f"{numeral}阶·贯通")


def rows():
    for skill in role_skills():
        yield "ItemConfig", book(skill)
    for part in sheets.table("skills/SkillDivineConfig.csv"):
        yield from divine_material(part)
    yield from high_runes()
