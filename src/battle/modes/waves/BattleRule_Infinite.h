#pragma once

#include <cstdint>

#include "battle/modes/waves/AWaveRule.h"
#include "config/ConfigHelper.h"
#include "engine/Engine.h"

namespace idle {

struct InfiniteRecord;

// The infinite mode: one run a day, kept in the day's record. A wave cleared in time below the
// player's best skips ahead, and every skipped wave is paid. Each death spends one of the revives.
class BattleRule_Infinite : public AWaveRule {
 public:
  static constexpr int MaxProgress = ConfigHelper::Infinit_Max;
  static constexpr int SkipTime = 15;   // seconds
  static constexpr int SkipCount = 10;  // waves at once, before the best wave adds to it

  // For a death or an entry. Entering stays possible at 0, and the next death ends the run.
  static void SpendRevive(InfiniteRecord& record);

  BattleRule_Infinite() : AWaveRule(RuleType::Infinite) {}

 private:
  void DoMapLogic(int roundNum, double currentRoundTime) override;
  void CheckGameResult() override;

  void StartWave(const InfiniteRecord& record);
  void FinishWave(InfiniteRecord& record);
  void BuildReward(int level) const;
  void EndRun(std::string message);

  SteadyTime AttckTime;      // when the wave entered, in the fight's own time (FightClock)
  std::int64_t UseTime = 0;  // whole seconds left of SkipTime; negative once it has passed
};

}  // namespace idle
