#pragma once

#include "battle/ABattleRule.h"

namespace idle {

class BattleParams;
struct AnDianChangeLevel;

// The dark hall: the monsters of one map without end, with better ones at round numbers. The
// player may change the map meanwhile, which keeps the count.
class Battle_AnDian : public ABattleRule {
 public:
  static constexpr int kMostAlive = 20;
  static constexpr int kBossEvery = 500;

  explicit Battle_AnDian(const BattleParams& params);

 private:
  void DoMapLogic(int roundNum, double currentRoundTime) override;
  void SendNext() const;
  void SendSpecials() const;
  void OnAnDianChangeLevel(const AnDianChangeLevel& event);

  int MapId;
  int Count = 1;  // the number of the next to enter
};

}  // namespace idle
