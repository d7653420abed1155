#pragma once

#include "skills/ASkill.h"

namespace idle {

// The heal: restores the most hurt of the caster and the allies around it.
class Skill_Restore : public ASkill {
 public:
  using ASkill::ASkill;
  using ASkill::Do;

  bool IsCanUse() const override { return !GetAllTargets().empty(); }
  void Do(SkillRunType runType) override;

  std::vector<AttackData> GetAllTargets() const;
  double CalcFormula() const;

 private:
  std::vector<const APlayer*> AlliesInRange() const;
};

}  // namespace idle
