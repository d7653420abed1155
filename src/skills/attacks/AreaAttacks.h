#pragma once

#include "skills/attacks/Skill_Attack.h"

namespace idle {

// Strikes every enemy inside the skill's area.
class Skill_Attack_Area : public Skill_Attack {
 public:
  using Skill_Attack::Skill_Attack;
  std::vector<AttackData> GetAllTargets() const override { return FoesOn(CellsTowardEnemy()); }
  std::vector<Cell> GetPlayCells() const override { return CellsTowardEnemy(); }
};

// The divine area attack whose hits grow with the distance from the caster.
class Skill_Attack_Distance_Rise : public Skill_Attack_Area {
 public:
  using Skill_Attack_Area::Skill_Attack_Area;

 protected:
  CastRules Rules() const override { return {.rollsSecondDodge = false}; }
  DamageResult RollHit(const APlayer& target) const override;
};

}  // namespace idle
