/*
 * Raises an ordinary hit by the divine amount in percent for each step of distance between caster
 * and target.
 */
#include "skills/attacks/AreaAttacks.h"

#include "battle/units/APlayer.h"

namespace idle {

DamageResult Skill_Attack_Distance_Rise::RollHit(const APlayer& target) const {
  const std::int64_t rise = SkillPanel->DivineAmount() * Distance(SelfPlayer->Cell, target.Cell);
  DamageResult hit = Skill_Attack::RollHit(target);
  // An amount of 10 at distance 3 makes 130 / 100, so a hit of 200 becomes 260.
  hit.Damage = static_cast<double>(rise + 100) * hit.Damage / 100;
  return hit;
}

}  // namespace idle
