#pragma once

#include <array>
#include <deque>

#include "battle/ABattleRule.h"

namespace idle {

class BattleParams;
struct MapConfig;

// The equipment copy: a fixed pool of one map's monsters, weakest first and the boss last.
// Clearing the player's newest map opens the next.
class BattleRule_EquipCopy : public ABattleRule {
 public:
  static constexpr int MaxQuanlity = 20;  // enemies alive at once

  explicit BattleRule_EquipCopy(const BattleParams& params);

 private:
  // Monsters by quality, from 1 to the boss's 5.
  using Counts = std::array<int, 5>;

  void DoMapLogic(int roundNum, double currentRoundTime) override;
  void LoadSpecialMonsters() const;
  Counts StillToFight() const;
  void SendNext();
  void OpenNextMap() const;

  const MapConfig& map_;
  int MapRate;           // rewards paid for each kill
  int MaxFreshQuanlity;  // monsters that may enter in one round
  std::deque<int> QualityList;
};

}  // namespace idle
