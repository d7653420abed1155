#pragma once

#include "skills/ASkill.h"

namespace idle {

// Puts the skill's effects on its caster.
class Skill_Shield : public SelfCastSkill {
 public:
  using SelfCastSkill::Do;
  using SelfCastSkill::SelfCastSkill;
  void Do(SkillRunType runType) override;
};

// The warrior's guard, a shield whatever type its row gives.
class Skill_Huti : public Skill_Shield {
 public:
  using Skill_Shield::Skill_Shield;
};

// The escape: a hurt or held caster leaps to a random empty cell.
class Skill_Move : public SelfCastSkill {
 public:
  using SelfCastSkill::Do;
  using SelfCastSkill::SelfCastSkill;
  void Do(SkillRunType runType) override;

 private:
  void RandomTransport() const;
};

// The stealth: enemies overlook the caster for the skill's duration. It needs no visual: the
// unit fades out and in by itself, whatever the display options.
class Skill_Yinshen : public SelfCastSkill {
 public:
  using SelfCastSkill::Do;
  using SelfCastSkill::SelfCastSkill;
  void Do(SkillRunType runType) override;

 private:
  void ToHide() const;
};

}  // namespace idle
