/*
 * Computes idle income from the table row that covers a floor; sums and products saturate instead
 * of overflowing.
 */
#include "profile/TowerIncome.h"

#include "config/tables/modes/TowerTables.h"
#include "core/Numeric.h"

namespace idle::MonsterTowerHelper {

Income GetTowerSecond(std::int64_t floor) {
  const TowerConfig& row = TowerConfigCategory::Instance().GetByFloor(floor);
  // With StartLevel 101, StartExp 50 and RiseExp 2, floor 110 gives 50 + 2 * 9 = 68.
  const std::int64_t above = floor - row.StartLevel;
  return {.secondExp = SaturatingAdd(row.StartExp, SaturatingMultiply(row.RiseExp, above)),
          .secondGold = SaturatingAdd(row.StartGold, SaturatingMultiply(row.RiseGold, above))};
}

}  // namespace idle::MonsterTowerHelper
