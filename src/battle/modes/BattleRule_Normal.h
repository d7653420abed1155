#pragma once

#include "battle/ABattleRule.h"

namespace idle {

// The endless tower: one keeper on each floor. A cleared floor pays, heals the hero and raises the
// idle income; a lost one goes on after the hero's revival.
class BattleRule_Normal : public ABattleRule {
 public:
  BattleRule_Normal() : ABattleRule(RuleType::Normal) {}

 private:
  void DoMapLogic(int roundNum, double currentRoundTime) override;
  void NewFloor();
  void MakeReward() const;

  bool start = false;  // a floor is being fought
};

}  // namespace idle
