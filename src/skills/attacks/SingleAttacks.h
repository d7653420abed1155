#pragma once

#include "skills/attacks/Skill_Attack.h"

namespace idle {

// The basic attack: strikes the caster's enemy alone.
class Skill_Attack_Normal : public Skill_Attack {
 public:
  using Skill_Attack::Skill_Attack;
  std::vector<AttackData> GetAllTargets() const override { return EnemyAlone(); }
};

// Strikes the caster's enemy and then the nearest others in range, up to `EnemyMax`.
class Skill_Attack_Single : public Skill_Attack {
 public:
  using Skill_Attack::Skill_Attack;
  std::vector<AttackData> GetAllTargets() const override { return NearestFirst(); }
};

// The divine single attack that strikes in as many rounds as its divine amount.
class Skill_Attack_Single_Repeat : public Skill_Attack_Single {
 public:
  using Skill_Attack_Single::Do;
  using Skill_Attack_Single::Skill_Attack_Single;
  void Do(SkillRunType runType) override;

 protected:
  CastRules Rules() const override { return {.rollsSecondDodge = false}; }
};

// The divine single attack that leaps on to as many more enemies as its divine amount.
class Skill_Attack_Single_Rejection : public Skill_Attack {
 public:
  using Skill_Attack::Skill_Attack;
  std::vector<AttackData> GetAllTargets() const override;
};

// The charge: the caster rushes toward its enemy and strikes it.
class Skill_Yeman : public Skill_Attack_Normal {
 public:
  using Skill_Attack_Normal::Do;
  using Skill_Attack_Normal::Skill_Attack_Normal;
  bool IsCanUse() const override;
  void Do(SkillRunType runType) override;

  // None without an enemy, or when every cell on the way is taken.
  std::optional<Cell> GetMoveCell() const;
};

}  // namespace idle
