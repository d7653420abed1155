#pragma once

#include "battle/ABattleRule.h"

namespace idle {

class BattleParams;
struct WorldConfig;

// One layer of a world: its lord and the helpers that it calls. A win below the player's best layer
// also clears, and pays, some of the layers that follow.
class BattleRule_World : public ABattleRule {
 public:
  static constexpr int kExitKey = 14;

  explicit BattleRule_World(const BattleParams& params);

 private:
  void DoMapLogic(int roundNum, double currentRoundTime) override;
  void CheckGameResult() override { FailWithTheHero(); }
  void BuildReward(int mapId, int layer) const;

  int MapId;
  int Layer;
  const WorldConfig& Config;
};

}  // namespace idle
