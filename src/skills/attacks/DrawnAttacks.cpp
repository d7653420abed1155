/*
 * Deals hits computed from another skill's panel. `DrawnAttack::RollHit` rolls the hit, lets the
 * subclass's `DivineRise` raise it if the source skill is divine, and then applies the attack's
 * own percent. The subclasses supply the targets and the size of the divine rise.
 */
#include "skills/attacks/DrawnAttacks.h"

#include <cstdint>
#include <utility>

#include "battle/units/APlayer.h"

namespace idle {
namespace {

constexpr int kRingRisePerDivineLevel = 30;
constexpr int kSwordChainMythDivisor = 3;

}  // namespace

DrawnAttack::DrawnAttack(APlayer& unit, SkillPanelPtr panel, SkillPanelPtr fromSkill)
    : Skill_Attack(unit, std::move(panel)), FromSkill(std::move(fromSkill)) {
  if (FromSkill) FromSkill->InheritIgnoreDef(*SkillPanel);
}

Skill_Attack::CastRules DrawnAttack::Rules() const {
  return {.rollsSecondDodge = false, .takesRider = false, .endsAtFirstMiss = true};
}

DamageResult DrawnAttack::RollHit(const APlayer& target) const {
  DamageResult hit = DamageHelper::CalcDamage(SelfPlayer->AttributeBonus, target.AttributeBonus,
                                              FromSkill ? *FromSkill : *SkillPanel);
  if (FromSkill && FromSkill->DivineLevel > 0) {
    hit.Damage = hit.Damage * (DivineRise(*FromSkill) + 100) / 100;
  }
  // The two raises multiply: a hit of 200 with a divine rise of 30 becomes 260, and an own
  // `Percent` of 50 makes that 390. This one applies without a `FromSkill` too.
  hit.Damage = hit.Damage * (SkillPanel->Percent + 100) / 100;
  return hit;
}

Skill_Attack::CastRules Skill_Attack_Area_From::Rules() const {
  // Starts from the base's rules so that a change there carries over; only the counter strike is
  // switched off.
  CastRules rules = DrawnAttack::Rules();
  rules.triggersCounter = false;
  return rules;
}

double Skill_Attack_Area_From::DivineRise(const idle::SkillPanel& fromSkill) const {
  return static_cast<double>(fromSkill.DivineLevel * kRingRisePerDivineLevel);
}

double Skill_Jian23::DivineRise(const idle::SkillPanel& fromSkill) const {
  // A whole number, so the myth's third is cut toward zero.
  const std::int64_t rise = fromSkill.DivineAmount() * fromSkill.Dis;
  // An amount of 5 with a `Dis` of 2 gives 10 percent, or 3 for a myth.
  return static_cast<double>(SelfPlayer->RuleType == RuleType::Myth ? rise / kSwordChainMythDivisor
                                                                    : rise);
}

}  // namespace idle
