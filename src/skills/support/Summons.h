#pragma once

#include "skills/ASkill.h"

namespace idle {

// Makes one more clone of the caster.
class Skill_Duplication : public SelfCastSkill {
 public:
  using SelfCastSkill::Do;
  using SelfCastSkill::SelfCastSkill;
  void Do(SkillRunType runType) override;
};

// Summons valets until the caster has as many as the skill allows.
class Skill_Valet : public ASkill {
 public:
  Skill_Valet(APlayer& unit, SkillPanelPtr panel);

  using ASkill::Do;
  bool IsCanUse() const override { return MissingValets() > 0; }
  void Do(SkillRunType runType) override;

  const int MaxValet;

 private:
  int MissingValets() const;
};

}  // namespace idle
