/*
 * Counts the ticks of a ground skill, empty ones included, and strikes the unit on the cell until
 * the skill's duration is used up.
 */
#include "skills/SkillMapState.h"

#include <utility>

#include "skills/attacks/GroundAttack.h"

namespace idle {

SkillMapState::SkillMapState(std::shared_ptr<Skill_Attack_Map> groundSkill)
    : skill(std::move(groundSkill)) {}

void SkillMapState::Run(APlayer* unit) {
  ++Duration;
  if (unit) skill->Run(*unit);
}

bool SkillMapState::IsOver() const { return Duration >= skill->SkillPanel->Duration; }

}  // namespace idle
