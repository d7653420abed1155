#pragma once

#include "battle/ABattleRule.h"

namespace idle {

class BattleParams;

// A legacy map: one keeper after another, each for a ticket, until the tickets run out or the
// chosen layer has nothing more to give.
class BattleRule_Legacy : public ABattleRule {
 public:
  explicit BattleRule_Legacy(const BattleParams& params);

 private:
  void DoMapLogic(int roundNum, double currentRoundTime) override;
  // Whether the map's own power has reached the layer's target, or all its legacies the layer.
  bool checkAuto() const;

  bool Start = true;  // keepers are being sent
  int MapId;          // also the role whose legacies drop
  int Layer;
};

}  // namespace idle
