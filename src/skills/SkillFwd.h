/*
 * Names the skill classes and their shared pointers, so that headers can refer to them without
 * including the definitions.
 */
#pragma once

#include <memory>

namespace idle {

class APlayer;
class Effect;
class SkillData;
class SkillPanel;
class SkillState;
struct EffectData;

using EffectPtr = std::shared_ptr<Effect>;
using SkillDataPtr = std::shared_ptr<SkillData>;
using SkillPanelPtr = std::shared_ptr<SkillPanel>;
using SkillStatePtr = std::shared_ptr<SkillState>;

}  // namespace idle
