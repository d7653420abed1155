#pragma once

#include "skills/ASkill.h"

namespace idle {

// The ring that rides along with attacks: its effects join their hits, so its own cast only shows
// its name.
class Skill_Ring_FQ : public SelfCastSkill {
 public:
  using SelfCastSkill::Do;
  using SelfCastSkill::SelfCastSkill;
  void Do(SkillRunType runType) override;
};

// The ring that gives a shield worth `Percent` of the caster's base hit points.
class Skill_Ring_HT : public SelfCastSkill {
 public:
  using SelfCastSkill::Do;
  using SelfCastSkill::SelfCastSkill;
  void Do(SkillRunType runType) override;
};

// The ring that brings its wearer back with `Percent` of its hit points.
class Skill_Ring_FH : public SelfCastSkill {
 public:
  using SelfCastSkill::Do;
  using SelfCastSkill::SelfCastSkill;
  void Do(SkillRunType runType) override;
};

}  // namespace idle
