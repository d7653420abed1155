#pragma once

#include <memory>

#include "skills/SkillFwd.h"

namespace idle {

class ASkill;

// Builds the kind that casts this skill and, if the player's display options allow it for this
// unit, the visual that draws it.
std::shared_ptr<ASkill> MakeSkillLogic(APlayer& unit, const SkillPanelPtr& panel,
                                       const SkillPanelPtr& fromSkill);

}  // namespace idle
