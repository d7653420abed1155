/*
 * Heals the most hurt units in reach, the caster included. Do picks the targets, plays the visual
 * on their cells, then restores each one and derives the skill's effects from the amount. IsCanUse
 * rests on the same choice of targets, so the skill is unusable while nobody in reach is hurt.
 */
#include "skills/support/Skill_Restore.h"

#include <algorithm>
#include <utility>

#include "battle/PlayerManager.h"
#include "battle/units/APlayer.h"
#include "config/tables/combat/SkillTables.h"

namespace idle {
namespace {

// The city counts its hit points in blows taken, so a full heal would make it invincible.
constexpr double kCityHeal = 10;

}  // namespace

void Skill_Restore::Do(SkillRunType /*runType*/) {
  const std::vector<AttackData> targets = GetAllTargets();
  Play(CellsOf(targets));

  for (const AttackData& target : targets) {
    APlayer* unit = Units().GetPlayer(target.Tid);
    if (!unit) continue;
    const double heal = unit->Camp == PlayerType::Defend ? kCityHeal : CalcFormula();
    unit->OnRestore(SelfPlayer->ID, heal);
    for (const auto& [key, effect] : SkillPanel->EffectIdList) {
      // These effects go to the caster, once per healed unit: a heal of 200 with Percent 50 passes
      // 100.
      DoEffect(*SelfPlayer, heal * effect.Percent / 100, 0, effect);
    }
  }
}

std::vector<AttackData> Skill_Restore::GetAllTargets() const {
  std::vector<const APlayer*> allies = AlliesInRange();
  // Orders by the share of hit points left, so 50 of 100 comes before 40 of 50. The sort is stable
  // and the caster is listed first, so it wins ties.
  std::ranges::stable_sort(allies, {},
                           [](const APlayer* ally) { return ally->HP / ally->MaxHP(); });

  std::vector<AttackData> targets;
  for (const APlayer* ally : allies) {
    if (ally->HP < ally->MaxHP()) targets.push_back({ally->ID, ally->Cell});
    if (std::cmp_greater_equal(targets.size(), SkillPanel->EnemyMax)) break;
  }
  return targets;
}

// With a role attack of 200, AttrIncrea 10, Percent 80, a role percent of 20, Damage 30 and role
// damage 10, attack becomes 220 and the heal 220 + 30 + 10 = 260.
double Skill_Restore::CalcFormula() const {
  const int role = SkillPanel->Config().Role;
  const double attack =
      SelfPlayer->GetRoleAttack(role, true) * (SkillPanel->AttrIncrea + 100) / 100;
  const double percent = SkillPanel->Percent + static_cast<double>(RolePercent());
  return attack * percent / 100 + SkillPanel->Damage +
         static_cast<double>(SelfPlayer->GetRoleDamage(role));
}

std::vector<const APlayer*> Skill_Restore::AlliesInRange() const {
  const APlayer& caster = *SelfPlayer;
  std::vector<const APlayer*> allies{&caster};
  for (const Cell& cell : RangeCells(caster.Cell, caster.Cell)) {
    const APlayer* unit = Units().GetPlayer(cell);
    if (unit && unit != &caster && unit->HP > 0 && unit->GroupId == caster.GroupId) {
      allies.push_back(unit);
    }
  }
  return allies;
}

}  // namespace idle
