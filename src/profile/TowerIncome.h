#pragma once

#include <cstdint>

namespace idle::MonsterTowerHelper {

struct Income {
  std::int64_t secondExp = 0;
  std::int64_t secondGold = 0;
};

// The idle income of a player who has cleared that floor.
Income GetTowerSecond(std::int64_t floor);

}  // namespace idle::MonsterTowerHelper
