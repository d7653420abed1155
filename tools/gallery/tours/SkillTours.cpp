#include <algorithm>
#include <set>

#include "battle/PlayerManager.h"
#include "battle/units/Hero.h"
#include "battle/units/SkillLoadout.h"
#include "config/tables/SkillTables.h"
#include "gallery/Gallery.h"
#include "game/GameProcessor.h"
#include "items/ItemHelper.h"
#include "profile/SkillData.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"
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

  Player().SkillList.at(0)->DivineData = {{1, {2}}, {2, {4}}, {3, {1}}};
  const int material = SkillDivineConfigCategory::Instance().GetAll().at(0).ItemId;
  Player().Bag().ReceiveBeyondCapacity({ItemHelper::BuildMaterial(material, 5)});
  game.Tap("Toggle_Role_List/0");
  game.Tap("sr_AllSkill/0/Btn_Divine");
  game.Shoot("divine");
});

}  // namespace
}  // namespace idle
