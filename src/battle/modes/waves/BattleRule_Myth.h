#pragma once

#include <array>

#include "battle/ABattleRule.h"
#include "items/ItemFwd.h"

namespace idle {

class BattleParams;
struct MythConfig;

// The myth road: five layers of monsters against the myth hero. A layer waits for an empty field
// only so long, so a slow hero meets several at once.
class BattleRule_Myth : public ABattleRule {
 public:
  static constexpr int kExitKey = 13;
  static constexpr int MaxTime = 20;                       // seconds that a layer waits
  static constexpr std::array LayerCount{10, 8, 6, 4, 2};  // monsters by layer

  // What the week's clear of a map pays.
  static ItemList RewardOf(const MythConfig& map);

  explicit BattleRule_Myth(const BattleParams& params);

  bool PlacesHero() const override { return true; }

 private:
  void DoMapLogic(int roundNum, double currentRoundTime) override;
  void CheckGameResult() override { FailWithTheHero(); }

  void SendLayer();
  void Win();
  static void BuildReward(int mapId);

  int MapId;
  double MapTime = 0;    // seconds since the last layer entered
  int CurrentLayer = 1;  // the next to enter
};

}  // namespace idle
