#pragma once

#include <memory>

#include "battle/ABattleRule.h"
#include "battle/BattleParams.h"

namespace idle {

// Builds the rule of a mode on the current map; some rules place units at once. Null for
// mining, which runs beside the battle and never takes its place.
std::unique_ptr<ABattleRule> MakeBattleRule(RuleType type, const BattleParams& params);

}  // namespace idle
