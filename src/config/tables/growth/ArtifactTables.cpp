/*
 * Searches the artifact table by predicate, for the row tied to an item or for every row of a
 * type.
 */
#include "config/tables/growth/ArtifactTables.h"

namespace idle {

const ArtifactConfig* ArtifactConfigCategory::GetByItemId(int itemId) const {
  return Find([&](const Row& row) { return row.ItemId == itemId; });
}

std::vector<const ArtifactConfig*> ArtifactConfigCategory::GetListByType(int type) const {
  return FindAll([&](const Row& row) { return row.Type == type; });
}

}  // namespace idle
