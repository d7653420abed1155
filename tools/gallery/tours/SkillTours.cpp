/*
 * Photographs the skill page and a picture of each skill model in mid-cast. For the casts, a small
 * stage is built anew each time: a caster and two foes who do nothing by themselves, and a skill
 * state that is fired directly. Time then runs for a share of the model's length, and the picture
 * is taken.
 */
#include <algorithm>
#include <memory>
#include <set>

#include "battle/PlayerManager.h"
#include "battle/grid/MapData.h"
#include "battle/units/APlayer.h"
#include "battle/units/SkillLoadout.h"
#include "config/tables/combat/SkillTables.h"
#include "gallery/Gallery.h"
#include "game/GameProcessor.h"
#include "items/ItemHelper.h"
#include "profile/SkillData.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"
#include "skills/SkillEnums.h"
#include "skills/SkillPanel.h"
#include "skills/SkillState.h"

namespace idle {
namespace {

const Tour noSkills("skills-new", Tour::New, [](Gallery& game) {
  game.Tap("btn_Skill");
  game.Shoot("empty");
});

const Tour cards("skills-middle", Tour::Middle, [](Gallery& game) {
  game.Tap("btn_Skill");
  game.Tap("sr_AllSkill/0/Tf_Rune/1/Btn_Show");
  game.Shoot("warrior");
});

const Tour divine("skills-late", Tour::Late, [](Gallery& game) {
  game.Tap("btn_Skill");
  game.Tap("View_Skill/Toggle_Plan_List/2");
  game.Tap("Toggle_Role_List/2");
  game.Shoot("warlock");

  // Changed while another role's skills are shown; the tap on role 0 below comes after both the
  // data and the material are in place.
  Player().SkillList.at(0)->DivineData = {{1, {2}}, {2, {4}}, {3, {1}}};
  const int material = SkillDivineConfigCategory::Instance().GetAll().at(0).ItemId;
  Player().Bag().ReceiveBeyondCapacity({ItemHelper::BuildMaterial(material, 5)});
  game.Tap("Toggle_Role_List/0");
  game.Tap("sr_AllSkill/0/Btn_Divine");
  game.Shoot("divine");
});

// Stands still and outlasts any cast.
class Extra : public APlayer {
 public:
  Extra(PlayerType camp, int groupId, std::string name) : APlayer(camp, groupId, RuleType::Normal) {
    constexpr double kHp = 5000;
    Name = std::move(name);
    // The full health is set before Enter, which gets 3500 of the 5000, so the bar can move either
    // way.
    AttributeBonus.SetAttr(AttributeEnum::HP, AttributeFrom::HeroPanel, kHp);
    for (auto attack : {AttributeEnum::PhyAtt, AttributeEnum::MagicAtt, AttributeEnum::SpiritAtt}) {
      AttributeBonus.SetAttr(attack, AttributeFrom::HeroPanel, 300);
    }
    Enter(kHp * 0.7);
  }

  // Starts no action, so the only skill in the picture is the one that ShootMidCast fires.
  float DoEvent() override { return 1; }
};

// The unit is placed before Units() takes ownership of it; callers keep only a reference.
APlayer& Stand(PlayerType camp, int groupId, std::string name, Cell cell) {
  auto unit = std::make_unique<Extra>(camp, groupId, std::move(name));
  unit->SetPosition(cell, true);
  return Units().AddPlayer(std::move(unit));
}

// `progress` is the share of the model's time that has passed when the picture is taken: late
// enough by default for a burst to have spread.
void ShootMidCast(Gallery& game, const SkillConfig& row, const std::string& name,
                  int divineLevel = 0, double progress = 0.75) {
  // Clears away the units, effects and map contents of the cast before, which would otherwise show
  // in this picture.
  Game().ClearBattle();
  Game().EffectRoot->DestroyChildren();
  Game().MapData->Clear();
  const SkillDataPtr record = NewSkill(row.Id, 0, 1);
  // Each divine part gets the same level, whichever skill it belongs to, so callers need not look
  // up the parts of theirs.
  for (const SkillDivineConfig& part : SkillDivineConfigCategory::Instance().GetAll()) {
    record->DivineData[part.Id].Data = divineLevel;
  }
  const SkillPanelPtr panel = GearedPanel(record);
  // Keeps the foes within the picture yet off the caster's cell: a range of 0 counts as 1 and a
  // range of 7 as 3, which puts them in column 2 to 4. The second foe stands one row further, so
  // skills that spread have someone to reach.
  const int reach = std::clamp(panel->Dis, 1, 3);
  APlayer& caster = Stand(PlayerType::Hero, kHeroGroup, row.Name, {1, 4});
  APlayer& target = Stand(PlayerType::Enemy, kEnemyGroup, "陪练", {1 + reach, 4});
  Stand(PlayerType::Enemy, kEnemyGroup, "陪练", {1 + reach, 5});
  caster.SetEnemy(&target);

  const auto skill =
      std::make_shared<SkillState>(caster, panel, GearedPanel(NewSkill(kBasicAttackId, 0)), 0);
  // This model is given a blow of 100 to answer; the others start without one.
  if (row.ModelName == "Riposte") {
    skill->Do(DamageResult(100.0, 0.0, MsgType::Damage, RoleType::Warrior));
  } else {
    skill->Do();
  }
  // A model that lasts 2 seconds is pictured after 1.5 by default. The model must have a row, as
  // the result is used unchecked.
  game.Advance(SkillModelConfigCategory::Instance().GetByModelName(row.ModelName)->ModelTime *
               progress);
  game.Shoot(name);
}

const Tour casts("casts", Tour::New, [](Gallery& game) {
  std::set<std::string> pictured;
  for (const SkillConfig& row : SkillConfigCategory::Instance().GetAll()) {
    // The insertion succeeds once for each model, so skills that share one are pictured by the
    // first of them in the table.
    if (pictured.insert(row.ModelName).second) ShootMidCast(game, row, row.ModelName);
  }
  // Two motions that no plain model shows: a divine chain leaping from foe to foe, and the
  // stealth, in which the caster fades.
  constexpr int kChainDamageType = 3;
  const auto& skills = SkillConfigCategory::Instance();
  for (const SkillDivineAttrConfig& divine : SkillDivineAttrConfigCategory::Instance().GetAll()) {
    if (divine.DamageType != kChainDamageType) continue;
    const SkillConfig& row = skills.Get(divine.SkillId);
    constexpr double kInFlight = 0.2;
    // Level 1 switches the divine parts on, and the early moment, 0.4 seconds into a 2-second
    // model, catches the chain under way.
    ShootMidCast(game, row, row.ModelName + "-divine", 1, kInFlight);
    // One chain is enough, so the search ends at the first row that has it.
    break;
  }
  ShootMidCast(game, skills.Get(SkillIds::kStealth), "Stealth");
});

}  // namespace
}  // namespace idle
