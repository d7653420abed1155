/*
 * Picks infinite-mode rows by level: monster bands are keyed by level alone, while a drop must
 * match both its id and its band.
 */
#include "config/tables/modes/InfiniteTables.h"

namespace idle {

const InfiniteConfig* InfiniteConfigCategory::GetByLevel(std::int64_t level) const {
  return FindBand(level);
}

int InfiniteConfigCategory::GetMaxLevel() const { return Largest(&Row::EndLevel); }

const InfiniteDropConfig* InfiniteDropConfigCategory::GetConfig(int dropId, int level) const {
  return Find([&](const Row& row) { return row.DropId == dropId && BandHolds(row, level); });
}

}  // namespace idle
