#pragma once

#include <string_view>

#include "battle/ABattleRule.h"

namespace idle {

class APlayer;
class BattleParams;

// One phantom, at the player's layer of it, against the clock. Only the real one has to fall.
class BattleRule_Phantom : public ABattleRule {
 public:
  static constexpr int MaxTime = 900;  // rounds

  explicit BattleRule_Phantom(const BattleParams& params);

 private:
  void DoMapLogic(int roundNum, double currentRoundTime) override;
  // The round itself answers a dead hero.
  void CheckGameResult() override {}

  void SendBoss();
  bool BossHasFallen() const;
  void Win();
  void Say(std::string_view words) const;

  int PhanId;
  int Layer;
  int Time = MaxTime;
  bool bossEntered_ = false;
  Ref<APlayer> RealBoss;
};

}  // namespace idle
