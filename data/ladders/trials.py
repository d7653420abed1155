"""The monsters of the modes fought at a chosen level: phantoms, legacy, pills, myth and worlds."""

import curves
import sheets
from curves import number_text, rounded
from waves import MODES, foe

PILL_TRACK_OPENS_AFTER = {1: 0, 2: 10, 3: 20}  # rebirths
# On the second and third tracks a layer is a hundred skill levels, worth about so many plain blows.
SKILL_BLOWS_PER_LAYER = 4
PILL_PROTECTION = 50
MYTH_HP_BY_LAYER = (1, 1.5, 2.5, 4, 9)
MYTH_ATTACK_RISE_BY_LAYER = 0.12
WORLD_LAYERS = 800
WORLD_HELPER_SHARE = 0.3
# The most that one blow takes, in thousandths of the monster's hit points.
WORLD_BOSS_CAP, WORLD_HELPER_CAP = 80, 350


def growth(first, last, steps):
    """The factors per step that lead from one monster to the other."""
    return curves.Monster(*((b / a) ** (1 / steps) for a, b in zip(first, last)))


def phantoms():
    for phantom in sheets.names("phantoms"):
        first, last = foe("phantom", phantom["FirstStage"]), foe("phantom", phantom["LastStage"])
        yield "PhantomConfig", {"Id": phantom["Id"], "Name": phantom["Name"]}
        yield "PhantomAttrConfig", {
            "Id": phantom["Id"], "PhId": phantom["Id"],
            "StartLevel": 1, "EndLevel": phantom["Levels"],
            "Attr": rounded(first.attack), "Def": rounded(first.defence), "Hp": rounded(first.hp),
            # One factor serves all three numbers. It follows the attack, so that the hero who
            # survives a level can also win it.
            "AttrRise": growth(first, last, phantom["Levels"] - 1).attack,
            "ResistType": phantom["ResistType"], "RewardId": phantom["RewardId"],
            "RewardBase": phantom["Reward"], "RewardRise": phantom["Reward"],
            "SkillIdList": sheets.as_list(phantom["Skills"]),
            "PhanSkillIdList": sheets.as_list(phantom["CopySkills"]),
        }


def legacy_keepers():
    monster = foe("legacy", MODES["legacy"]["stage"])
    for keeper in sheets.names("legacy_keepers"):
        yield "LegacyMonsterConfig", {
            "Id": keeper["Role"], "Name": keeper["Name"], "Role": keeper["Role"],
            "Attr": rounded(monster.attack), "Def": rounded(monster.defence),
            "HP": rounded(monster.hp), "SkillIdList": sheets.as_list(keeper["Skills"]),
        }


def pill_monster(track, layer, stage):
    if track == 1:
        return foe("pill", stage), {"ResotrePercent": 5, "CritRateResist": 5 * layer}
    borne = MODES["trial"]["borne"] * (1 + SKILL_BLOWS_PER_LAYER * layer)
    skills = [1001, 1002] if track == 2 else [2001, 2002]
    return curves.monster(stage, MODES["trial"]["blows"], borne), {"SkillIdList": skills}


def pill_grounds():
    for track, opens_after in PILL_TRACK_OPENS_AFTER.items():
        grounds = [row for row in sheets.names("pill_grounds") if row["Track"] == track]
        for layer, ground in enumerate(grounds, 1):
            rebirth = opens_after + layer
            monster, traits = pill_monster(track, layer, curves.stage_of_rebirth(rebirth))
            yield "MonsterPillConfig", {
                "Id": track * 100 + layer, "Type": track, "Layer": layer,
                "RequireCycle": min(rebirth, curves.LAST_REBIRTH),
                "MapName": ground["MapName"], "MonsterName": ground["MonsterName"],
                "Attr": number_text(monster.attack), "Def": number_text(monster.defence),
                "HP": number_text(monster.hp * (100 - PILL_PROTECTION) / 100),
                "Protect": PILL_PROTECTION, **traits,
            }


def myth_monsters():
    myth = MODES["myth"]
    layers = len(MYTH_HP_BY_LAYER)
    for land in sheets.names("myth_monsters"):
        step = land["MapId"] - 1
        attack = myth["attack"] * myth["attack_rise"] ** step
        for index, name in enumerate(land["Names"]):
            skills = land["Skills"][:max(0, len(land["Skills"]) + index + 1 - layers)]
            yield "MonsterMythConfig", {
                "Id": step * layers + index + 1, "MapId": land["MapId"], "Quality": index + 1,
                "MonsterName": name, "Def": myth["defence"],
                "Attr": rounded(attack * (1 + MYTH_ATTACK_RISE_BY_LAYER * index)),
                "HP": rounded(myth["hp"] * myth["hp_rise"] ** step * MYTH_HP_BY_LAYER[index]),
                "SkillIdList": skills, "SkillLevelList": [land["MapId"]] * len(skills),
            }


def world_monsters():
    opens_at = {world["Id"]: world["Cycle"] for world in sheets.table("modes/WorldConfig.csv")}
    for world in sheets.names("worlds"):
        first = foe("world", curves.stage_of_rebirth(opens_at[world["MapId"]]))
        rise = growth(first, foe("world", MODES["world"]["last_stage"]), WORLD_LAYERS - 1)
        for step, name in enumerate(world["Names"], 1):
            is_boss = step == 1
            share = 1 if is_boss else WORLD_HELPER_SHARE
            skills = sheets.as_list(world["BossSkills" if is_boss else "HelperSkills"])
            yield "MonsterWorldConfig", {
                "Id": world["MapId"] * 10 + step, "MapId": world["MapId"], "Step": step,
                "MonsterName": name, "LoseRate": WORLD_BOSS_CAP if is_boss else WORLD_HELPER_CAP,
                "Attr": number_text(first.attack * share), "AttrRise": rise.attack,
                "Def": number_text(first.defence), "DefRise": rise.defence,
                "Hp": number_text(first.hp * share), "RiseHp": rise.hp,
                "SkillIdList": skills, "SkillLevelList": [1] * len(skills),
            }


def rows():
    for mode in (phantoms, legacy_keepers, pill_grounds, myth_monsters, world_monsters):
        yield from mode()
