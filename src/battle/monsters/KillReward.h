#pragma once

#include <cstdint>

namespace idle {

class APlayer;
struct MonsterModelConfig;

// What the death of a map's monster or boss is worth before the player's bonuses.
struct KillReward {
  int MapId = 0;      // where it was fought, for the limited drops
  int HomeMapId = 0;  // the map of its row, for the ordinary drops
  std::int64_t Exp = 0;
  std::int64_t Gold = 0;
  const MonsterModelConfig* Model = nullptr;
  bool IsBoss = false;

  // Rolls the drops, recycles what the player's rules take, pays and writes the log.
  void Pay(const APlayer& victim) const;
};

}  // namespace idle
