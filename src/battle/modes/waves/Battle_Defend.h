#pragma once

#include "battle/modes/waves/AWaveRule.h"

namespace idle {

class APlayer;
class BattleParams;
struct DefendRecord;

// The defence of the city, on the level `AppHelper::DefendLevel`. The attempt's record follows
// every cleared wave, so that a later entry goes on from there.
class Battle_Defend : public AWaveRule {
 public:
  static constexpr int MaxProgress = 100;

  explicit Battle_Defend(const BattleParams& params);

 private:
  void LoadDefend(std::int64_t hp);
  void DoMapLogic(int roundNum, double currentRoundTime) override;
  void CheckGameResult() override;

  void StartWave();
  void FinishWave();
  void BuildRewardNew() const;
  bool CityHasFallen() const;
  DefendRecord& Record() const;

  int Level;
  int Progress;             // the wave
  std::int64_t PauseCount;  // entries left
  Ref<APlayer> defendPlayer;
};

}  // namespace idle
