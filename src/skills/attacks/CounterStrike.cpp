/*
 * Passes a share of an earlier hit on to the foes around the caster's enemy, without rolling
 * damage from attributes. The hit comes in through `Do`, and each target can still dodge its
 * share.
 */
#include "skills/attacks/CounterStrike.h"

#include "battle/PlayerManager.h"
#include "battle/units/APlayer.h"

namespace idle {
namespace {

// The share of the triggering hit that each point of the skill's `Percent` passes on.
constexpr double kSharePerPoint = 0.2;

}  // namespace

void Skill_Chediding::Do(const DamageResult& baseDr) {
  if (skillGraphic) Play(GetPlayCells());

  const auto rollHit = [&] {
    // `Percent` is not divided by 100 here: a `Percent` of 2 passes on 0.4 of the hit, so 100
    // becomes 40.
    return DamageResult(baseDr.Damage * kSharePerPoint * SkillPanel->Percent,
                        baseDr.ExtendDamage * kSharePerPoint * SkillPanel->Percent, MsgType::Damage,
                        RoleType::Warrior);
  };
  for (const AttackData& target : GetAllTargets()) {
    APlayer* unit = Units().GetPlayer(target.Tid);
    if (!unit) continue;
    // The first miss ends the whole counter strike, not just this target's share.
    if (Misses(*unit)) return;
    Strike(*unit, nullptr, rollHit);
  }
}

std::vector<Cell> Skill_Chediding::GetPlayCells() const {
  const APlayer* enemy = SelfPlayer->Enemy();
  if (!enemy) return {};
  // The enemy's cell is given first, so the area starts from the enemy.
  return RangeCells(enemy->Cell, SelfPlayer->Cell);
}

}  // namespace idle
