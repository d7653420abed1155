#pragma once

#include <string>

namespace idle {

struct SkillConfig;

// How a skill appears on cards and on the bar.
namespace SkillLook {

// The picture of its cast or of what it summons; failing both, one for its kind.
std::string Picture(const SkillConfig& skill);

}  // namespace SkillLook
}  // namespace idle
