#pragma once

#include <deque>

#include "battle/ABattleRule.h"

namespace idle {

class BattleParams;

// The boss family: every boss of one layer, five times over, each paying double.
class Battle_BossFamily : public ABattleRule {
 public:
  static constexpr int MaxQuanlity = 10;  // bosses alive at once

  explicit Battle_BossFamily(const BattleParams& params);

 private:
  void DoMapLogic(int roundNum, double currentRoundTime) override;
  void SendNext();

  int MapRate;
  std::deque<int> QualityList;  // the ids of the bosses still to enter
};

}  // namespace idle
