#pragma once

#include "battle/ABattleRule.h"

namespace idle {

class BattleParams;

// A duel with the hero's mirror image, at the stage of the day's run, which must be open.
class BattleRule_HeroPhantom : public ABattleRule {
 public:
  explicit BattleRule_HeroPhantom(const BattleParams& params);

  bool PlacesHero() const override { return true; }

 private:
  void LoadPhantom() const;
  void DoMapLogic(int roundNum, double currentRoundTime) override;
  // The round itself answers a dead hero.
  void CheckGameResult() override {}
  void BuildReward() const;
};

}  // namespace idle
