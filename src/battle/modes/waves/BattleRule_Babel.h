#pragma once

#include <array>

#include "battle/ABattleRule.h"

namespace idle {

// The Babel tower, climbed from the floor above the player's best. Entering, clearing a floor and
// failing each spend a count, never below none; the run ends with its first failure or its last
// count. The count that pays the entry also buys the floor, so a run entered with the last count
// fights one floor, and a run entered with none fails at once.
class BattleRule_Babel : public ABattleRule {
 public:
  static constexpr double TimeMax = 180;  // seconds a floor

  // The monster types of one floor.
  using Types = std::array<int, 10>;
  static const Types& CalTypes(std::int64_t progress);

  BattleRule_Babel();

 private:
  void DoMapLogic(int roundNum, double currentRoundTime) override;
  // The round itself answers a dead hero.
  void CheckGameResult() override {}

  void StartFloor();
  void FinishFloor();
  void Fail();
  void BuildReward(std::int64_t progress) const;

  bool Paid = false;   // the entry took a count
  bool Start = false;  // the floor's monsters have entered
  std::int64_t Progress;
  double TimeTotal = TimeMax;  // seconds left
};

}  // namespace idle
