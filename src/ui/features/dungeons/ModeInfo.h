#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/enums/BattleEnums.h"

namespace idle {

// What sets a mode apart on its tile, in its chooser and on its screen.
struct ModeInfo {
  // The three pill tracks share one entry. Throws for the tower.
  static const ModeInfo& Of(RuleType type);
  // Whether lines and endings of that rule belong to this mode.
  bool Covers(RuleType type) const;
  // The views also pick the mode's colours by it.
  std::string Emblem() const { return "UI/Mode/" + std::string(art); }

  RuleType rule;
  std::string_view art;
  std::string_view title;
  std::string_view summary;
  // Empty where the exit button leaves at once.
  std::string_view exitQuestion{};
  // What the rule ends its battles with, unless its screen hands it a "MapTime".
  std::int64_t runToken = 0;
};

}  // namespace idle
