/*
 * Computes legacy attributes, recovery stones and the highest open map layer, and selects rows by
 * role.
 */
#include "config/tables/modes/LegacyTables.h"

#include <algorithm>
#include <stdexcept>

#include "config/ConfigHelper.h"
#include "config/Curves.h"
#include "core/Numeric.h"

namespace idle {

std::int64_t LegacyConfig::GetLevelAttr(int index, std::int64_t level) const {
  return ValueAtLevel(AttrValueList, AttrRiseList, index, level);
}

std::int64_t LegacyConfig::GetLayerAttr(int index, std::int64_t level) const {
  return ValueAtLevel(LayerValueList, LayerRiseList, index, level);
}

std::int64_t LegacyConfig::GetRecoveryNumber(std::int64_t layer) const {
  return SaturatingMultiply(layer, RecoveryNubmer);
}

std::vector<const LegacyConfig*> LegacyConfigCategory::GetRoleList(int role) const {
  return FindAll([&](const Row& row) { return row.Role == role; });
}

std::int64_t LegacyMapConfig::CalMaxLayer(std::span<const std::int64_t> powerList,
                                          int extendLevel) const {
  // The span's [] below is unchecked, so a list that is too short has to stop here.
  if (powerList.size() < PowerList.size()) throw std::out_of_range("a legacy power is missing");
  // Starts at the cap; each kind of power can only lower it, so the weakest one decides.
  std::int64_t passed = ConfigHelper::Max_Legacy_Level + extendLevel;
  for (std::size_t kind = 0; kind < PowerList.size(); ++kind) {
    const std::int64_t surplus = powerList[kind] - PowerList[kind];
    if (surplus < 0) return 1;
    const int rise = PowerRiseList.at(kind);
    // A surplus of 120 at rise 50 passes 2 + 1 = 3 layers, so layer 4 is open. A zero rise counts
    // as one pass, which avoids dividing by zero.
    passed = std::min(passed, (rise == 0 ? 0 : surplus / rise) + 1);
  }
  return passed + 1;
}

const LegacyMonsterConfig* LegacyMonsterConfigCategory::GetByRole(int role) const {
  return Find([&](const Row& row) { return row.Role == role; });
}

}  // namespace idle
