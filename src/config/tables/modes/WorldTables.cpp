/*
 * Finds a world monster by scanning for the row that matches both the map and the step.
 */
#include "config/tables/modes/WorldTables.h"

namespace idle {

const MonsterWorldConfig* MonsterWorldConfigCategory::GetByMapIdAndStep(std::int64_t mapId,
                                                                        int step) const {
  return Find([&](const Row& row) { return row.MapId == mapId && row.Step == step; });
}

}  // namespace idle
