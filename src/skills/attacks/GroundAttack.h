#pragma once

#include "profile/AttributeBonus.h"
#include "skills/attacks/Skill_Attack.h"

namespace idle {

// Strikes nobody when cast, but lies on the cells of its area and strikes whoever stands there.
class Skill_Attack_Map : public Skill_Attack {
 public:
  using Skill_Attack::Do;
  using Skill_Attack::Skill_Attack;

  void Do(SkillRunType runType) override;
  std::vector<AttackData> GetAllTargets() const override { return {}; }
  std::vector<Cell> GetPlayCells() const override { return CellsTowardEnemy(); }

  // One tick's hit on the unit that stands on a covered cell.
  void Run(APlayer& unit) const;

 private:
  // The ground burns on after its caster has left the map, as strong as at the last cast.
  int casterId_ = 0;
  int casterGroup_ = 0;
  AttributeBonus casterAttributes_;
};

}  // namespace idle
