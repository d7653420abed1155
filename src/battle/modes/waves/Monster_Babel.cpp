/*
 * Builds a guard in its constructor from a config row, found by floor and type, and a set of
 * growth curves. Core stats, late stats and skills are laid down in that order before it enters at
 * full health. Hit points, attack and defence share one curve, eased by the ranking's record;
 * above floor 35000 hit points climb faster than the other two.
 */
#include "battle/modes/waves/Monster_Babel.h"

#include <algorithm>
#include <cmath>

#include "config/Required.h"
#include "config/tables/combat/SkillTables.h"
#include "config/tables/modes/TowerTables.h"
#include "core/AppHelper.h"

namespace idle {
namespace {

using Attr = AttributeEnum;

constexpr int kQualityAboveType = 2;
constexpr double kBaseHp = 9.99e23;
constexpr double kBaseAttack = 3e11;
constexpr double kBaseDefence = 1e14;
constexpr double kProtect = 90;

// Above each of these floors the guards gain further attributes, which start from kLateBase.
constexpr int kStrongFloor = 35000;
constexpr int kMightyFloor = 40000;
constexpr int kSummitFloor = 45000;
constexpr double kLateBase = 10000;
constexpr double kSummitMight = 1000;
constexpr double kSummitAccuracy = 360;
constexpr double kSummitMiss = 180;

// `rate` to the power of the floors climbed above `from`.
double Growth(double rate, int floor, int from) {
  // The clamp makes the factor 1 at or below `from`, so slopes can be multiplied without testing
  // the floor.
  return std::pow(rate, std::max(floor - from, 0));
}

// What hit points and attack share: the lower tower's four slopes.
double LowerGrowth(int floor) {
  // Each slope is capped where the next one starts: floor 12000 gives 1.003^10000 * 1.005^2000,
  // and the two upper slopes stay at 1.
  return Growth(1.009, std::min(floor, kStrongFloor), 30000) *
         Growth(1.007, std::min(floor, 30000), 15000) *
         Growth(1.005, std::min(floor, 15000), 10000) * Growth(1.003, std::min(floor, 10000), 0);
}

double CatchUp(int floor) {
  constexpr int kFreeLead = 1000;
  constexpr double kEasiest = 0.0000001;
  // Here the record takes the place of the climbing floor. With a record of 20000, floor 18000
  // lies 1000 beyond the free lead and gets 0.997^1000, about 0.05, while floor 19000 and up get
  // 1.
  return std::max(Growth(0.997, AppHelper::BabelRecord, floor + kFreeLead), kEasiest);
}

// Whole division makes steps of 50: floor 42000 gives 2 * 50 + 100 = 200.
int SpeedPercent(int floor) { return (floor - 30000) / 5000 * 50 + 100; }

}  // namespace

Monster_Babel::Monster_Babel(int progress, int type)
    : AMonster(RuleType::Babel, type + kQualityAboveType) {
  const auto& row =
      Required(MonsterBabelConfigCategory::Instance().GetByProgressAndType(progress, type));
  Name = row.Name;
  Level = progress;
  SetAttr(row, progress);
  SetLateAttr(progress);
  SetSkill(row);
  Enter(MaxHP());
}

void Monster_Babel::SetAttr(const MonsterBabelConfig& row, int floor) {
  const double shared = LowerGrowth(floor) * CatchUp(floor);
  const double might = shared * Growth(1.009, floor, kStrongFloor) * row.AttrRate;
  SetCoreStats(shared * Growth(1.012, floor, kStrongFloor) * kBaseHp, might * kBaseAttack,
               might * kBaseDefence);

  const bool summit = floor > kSummitFloor;
  SetStats({{Attr::DamageIncrea, floor * 0.1},
            {Attr::DamageResist, floor * 0.05},
            {Attr::CritRate, floor * 0.05},
            {Attr::CritDamage, floor * 0.1},
            {Attr::Accuracy, (summit ? kSummitAccuracy : 0) + floor * 0.005},
            {Attr::Miss, (summit ? kSummitMiss : 0) + floor * 0.005},
            {Attr::Protect, kProtect}});
  SetSpeed(SpeedPercent(floor));
}

void Monster_Babel::SetLateAttr(int floor) {
  // The limits are exclusive: floor 35000 gains nothing, while 35001 gets a Strong of 10000 * 1.01
  // = 10100.
  if (floor <= kStrongFloor) return;
  // Above floor 45000 this base grows as well, so Strong then rises by 1.01 twice a floor.
  const double base = kLateBase * Growth(1.01, floor, kSummitFloor);
  SetStats({{Attr::Strong, base * Growth(1.01, floor, kStrongFloor)}});

  if (floor <= kMightyFloor) return;
  const bool summit = floor > kSummitFloor;
  SetStats(
      {{Attr::MulAttr, base * (summit ? kSummitMight : 1) * Growth(1.01, floor, kMightyFloor)}});

  if (!summit) return;
  const double guard = kLateBase * Growth(1.02, floor, kSummitFloor);
  SetStats({{Attr::Parry, guard}, {Attr::Shatter, guard}});
}

void Monster_Babel::SetSkill(const MonsterBabelConfig& row) {
  const SkillGear gear{.Runes = row.RuneCount, .Suits = row.RuneCount};
  for (int position = 0; const int skillId : row.SkillIdList) {
    AddSkill(skillId, position++, gear, SkillConfigCategory::Instance().Get(skillId).MaxLevel);
  }
  AddBasicAttack(gear);
  GrantPassives(*this, Passives::Summoning);
  // Called last, when the skills, basic attack and passives are all in place.
  SetSkillAfter();
}

}  // namespace idle
