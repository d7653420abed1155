#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "battle/ABattleRule.h"

namespace idle {

// A mode fought in numbered waves, each of which pays a drop that was scheduled for it.
class AWaveRule : public ABattleRule {
 public:
  // The qualities of one wave, in the order in which they enter.
  static constexpr std::array MonsterList{5, 4, 4, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1};

 protected:
  using ABattleRule::ABattleRule;

  struct WaveReward {
    double Exp = 0;
    double Gold = 0;
    int DropId = 0;  // below 1 for none
    int Number = 1;  // the factor on what the drop gives
  };

  void AnnounceWave(std::int64_t wave) const;
  // `title` opens the line in the log.
  void PayWave(std::string_view title, std::int64_t wave, const WaveReward& reward) const;

  bool Start = true;  // the next wave is due; false while one is on the field
};

}  // namespace idle
