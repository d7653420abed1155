#pragma once

#include "battle/ABattleRule.h"
#include "battle/grid/Cell.h"
#include "engine/Node.h"

namespace idle {

enum class PlayerActionType { None = 0, WaitingInput = 1, InputEnd = 2 };

// A mode in which the player picks a cell for the hero. It sends no enemies, and no screen starts
// it.
class BattleRule_Survivors : public ABattleRule {
 public:
  BattleRule_Survivors() : ABattleRule(RuleType::Survivors) {}

  void OnBattleStart() override;
  // `position` is measured from the grid's lower left corner.
  void OnPointerClick(Vector2 position);

  PlayerActionType actionType = PlayerActionType::None;
  Cell lastClickCell;

 private:
  void DoMapLogic(int /*roundNum*/, double /*currentRoundTime*/) override {}
};

}  // namespace idle
