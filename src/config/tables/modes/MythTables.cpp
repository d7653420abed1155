/*
 * Finds a monster by scanning for the row whose map id and Quality, its layer, both match.
 */
#include "config/tables/modes/MythTables.h"

namespace idle {

const MonsterMythConfig* MonsterMythConfigCategory::GetByMapIdAndQuality(std::int64_t mapId,
                                                                         int layer) const {
  return Find([&](const Row& row) { return row.MapId == mapId && row.Quality == layer; });
}

}  // namespace idle
