#pragma once

#include "battle/ABattleRule.h"

namespace idle {

// Mining, which runs beside whichever mode is fought. It keeps no rounds and never ends.
class BattleRule_Mine : public ABattleRule {
 public:
  BattleRule_Mine() : ABattleRule(RuleType::Mine) {}

  // Looks once a second whether a dig is due. Digs that were missed are not made up for.
  void OnUpdate() override;

 private:
  void DoMapLogic(int /*roundNum*/, double /*currentRoundTime*/) override {}
  static void BuildReward();

  float sinceCheck_ = 0;
};

}  // namespace idle
