/*
 * Finds defend rows by scanning for two keys at once: difficulty with a wave band, or difficulty
 * with a drop id.
 */
#include "config/tables/modes/DefendTables.h"

namespace idle {

const DefendConfig* DefendConfigCategory::GetByLayerAndLevel(int layer, int level) const {
  return Find([&](const Row& row) { return row.Layer == layer && BandHolds(row, level); });
}

const DefendDropConfig* DefendDropConfigCategory::GetConfig(int layer, int dropId) const {
  return Find([&](const Row& row) { return row.Layer == layer && row.DropId == dropId; });
}

}  // namespace idle
