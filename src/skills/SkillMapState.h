#pragma once

#include <memory>

#include "skills/SkillFwd.h"

namespace idle {

class Skill_Attack_Map;

// A ground skill lying on one cell, which strikes whoever stands there at every cell tick.
class SkillMapState {
 public:
  explicit SkillMapState(std::shared_ptr<Skill_Attack_Map> groundSkill);

  // One tick, with the unit on the cell or none.
  void Run(APlayer* unit);
  bool IsOver() const;

  int Duration = 0;  // ticks run so far

 private:
  std::shared_ptr<Skill_Attack_Map> skill;
};

}  // namespace idle
