#pragma once

#include "skills/ASkill.h"

namespace idle {

// A skill that is never cast: its owner turns its numbers into attributes.
class Skill_Passive : public ASkill {
 public:
  using ASkill::ASkill;
  using ASkill::Do;
  bool IsCanUse() const override { return false; }
  void Do(SkillRunType /*runType*/) override {}
};

// The passive that strengthens every skill of one role.
class Skill_Expert : public Skill_Passive {
 public:
  using Skill_Passive::Skill_Passive;
};

}  // namespace idle
