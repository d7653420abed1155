/*
 * Builds a tower keeper whose stats, name and extra skill follow from the floor number. It
 * registers no payment on death.
 */
#include "battle/monsters/Monster_Tower.h"

#include "battle/monsters/MonsterTowerHelper.h"
#include "config/tables/modes/TowerTables.h"

namespace idle {
namespace {

constexpr int kGeneralEvery = 1000;
constexpr int kGeneralSkillId = 11002;
constexpr int kGeneralSkillPosition = 1;
constexpr int kGuardEvery = 30;
constexpr int kGuardSkillId = 12002;
constexpr int kGuardSkillPosition = 2;

}  // namespace

Monster_Tower::Monster_Tower(std::int64_t floor, int index) : Floor(floor), Index(index) {
  Level = floor;
  // This replaces the whole store, so it must come before SetStats or the damage increase would be
  // lost.
  AttributeBonus = MonsterTowerHelper::BuildOffline(floor);
  SetStats({{AttributeEnum::DamageIncrea,
             TowerConfigCategory::Instance().GetByFloor(floor).DamageIncrea}});

  AddBasicAttack();
  // The order decides shared multiples: floor 3000 divides by both 1000 and 30 and gets the
  // general, while 990 gets the guard.
  if (floor % kGeneralEvery == 0) {
    Name = "守关将军";
    AddSkill(kGeneralSkillId, kGeneralSkillPosition);
  } else if (floor % kGuardEvery == 0) {
    Name = "守关亲卫";
    AddSkill(kGuardSkillId, kGuardSkillPosition);
  } else {
    Name = "守关小兵";
  }
  Enter(MaxHP());
}

}  // namespace idle
