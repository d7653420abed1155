/*
 * Maps tower and Babel floors to their rows by band. The tower lookup throws when no band matches,
 * while the Babel ones hand back the search result as it is.
 */
#include "config/tables/modes/TowerTables.h"

#include <fmt/format.h>
#include <algorithm>

#include "config/ConfigHelper.h"

namespace idle {

const TowerConfig& TowerConfigCategory::GetByFloor(std::int64_t floor) const {
  // Only the search uses the clamped floor; the error below names the floor asked for.
  const Row* band = FindBand(std::min(floor, ConfigHelper::Max_Floor));
  if (band == nullptr) ThrowNoMatchingRow(Row::kRowName, fmt::format("floor {}", floor));
  return *band;
}

std::int64_t TowerConfigCategory::GetMaxFloor() const { return Largest(&Row::EndLevel); }

const BabelConfig* BabelConfigCategory::GetByProgress(std::int64_t progress) const {
  // Both ends belong to the band.
  return Find([&](const Row& row) { return row.Start <= progress && progress <= row.End; });
}

const MonsterBabelConfig* MonsterBabelConfigCategory::GetByProgressAndType(std::int64_t progress,
                                                                           int type) const {
  return Find([&](const Row& row) { return row.Type == type && BandHolds(row, progress); });
}

}  // namespace idle
