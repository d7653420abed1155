#pragma once

#include "skills/ASkill.h"

namespace idle {

// The counter strike: never chosen, it follows a warrior's hit by chance and passes a share of
// that hit on to an area laid from the enemy toward the caster.
class Skill_Chediding : public ASkill {
 public:
  using ASkill::ASkill;

  bool IsCanUse() const override { return false; }
  void Do(SkillRunType /*runType*/) override {}
  void Do(const DamageResult& baseDr) override;

  std::vector<AttackData> GetAllTargets() const { return FoesOn(GetPlayCells()); }
  std::vector<Cell> GetPlayCells() const;
};

}  // namespace idle
