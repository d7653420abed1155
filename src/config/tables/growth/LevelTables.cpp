/*
 * Finds the band of a hero level and the row of a rebirth track, and converts between levels and
 * their running sums.
 */
#include "config/tables/growth/LevelTables.h"

#include <fmt/format.h>
#include <algorithm>

#include "config/Curves.h"

namespace idle {

const LevelConfig& LevelConfigCategory::GetByLevel(std::int64_t level) const {
  const Row* band = FindBand(level);
  if (band == nullptr) ThrowNoMatchingRow(Row::kRowName, fmt::format("level {}", level));
  return *band;
}

std::int64_t LevelConfigCategory::GetLevelAttr(std::int64_t level) { return Triangle(level); }

std::int64_t LevelConfigCategory::ConvertLevel(std::int64_t oldLevel, std::int64_t maxLevel) {
  // An oldLevel of 7 gives 4, because 1 + 2 + 3 = 6 falls short and the next sum, 10, reaches it.
  std::int64_t level = 1;
  while (level < maxLevel && Triangle(level) < oldLevel) ++level;
  // Matters when maxLevel is below 1, where the search starts.
  return std::min(level, maxLevel);
}

const CycleConfig* CycleConfigCategory::GetByCycle(std::int64_t type, std::int64_t cycle) const {
  return Find([&](const Row& row) { return row.Type == type && row.Cycle == cycle; });
}

}  // namespace idle
