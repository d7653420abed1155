/*
 * Finds a piece among the rows indexed under its suit, and works out a suit's bonus from its start
 * and rise lists.
 */
#include "config/tables/growth/FashionTables.h"

#include "config/Curves.h"

namespace idle {

const FashionConfig* FashionConfigCategory::GetBySuitAndPart(int suitId, int part) const {
  return FindIndexed(suitId, [&](const Row& row) { return row.Part == part; });
}

std::int64_t FashionSuitConfig::GetAttrValue(int index, std::int64_t suitLevel) const {
  return ValueAtLevel(AttrValueList, AttrRiseList, index, suitLevel);
}

}  // namespace idle
