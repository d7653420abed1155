#pragma once

#include "skills/attacks/Skill_Attack.h"

namespace idle {

// The base of the attacks that deal another skill's hit, raised by their own percent. They take no
// rider, cannot be dodged a second time, and end at their first miss.
class DrawnAttack : public Skill_Attack {
 public:
  // Without a skill to draw from, the attack starts from its own numbers.
  DrawnAttack(APlayer& unit, SkillPanelPtr panel, SkillPanelPtr fromSkill);

  SkillPanelPtr FromSkill;

 protected:
  CastRules Rules() const override;
  DamageResult RollHit(const APlayer& target) const override;

  // The percent that a divine `FromSkill` adds.
  virtual double DivineRise(const idle::SkillPanel& fromSkill) const = 0;
};

// The ring's strike on a whole area.
class Skill_Attack_Area_From : public DrawnAttack {
 public:
  using DrawnAttack::DrawnAttack;
  std::vector<AttackData> GetAllTargets() const override { return FoesOn(CellsTowardEnemy()); }
  std::vector<Cell> GetPlayCells() const override { return CellsTowardEnemy(); }

 protected:
  CastRules Rules() const override;
  double DivineRise(const idle::SkillPanel& fromSkill) const override;
};

// The sword chain: strikes the caster's enemy and then the nearest others.
class Skill_Jian23 : public DrawnAttack {
 public:
  using DrawnAttack::DrawnAttack;
  std::vector<AttackData> GetAllTargets() const override { return NearestFirst(); }

 protected:
  double DivineRise(const idle::SkillPanel& fromSkill) const override;
};

}  // namespace idle
