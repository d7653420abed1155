// The random attribute entries of equipment. The three rolls differ only in their dice.

#include <algorithm>

#include "config/tables/goods/EquipTables.h"
#include "core/Numeric.h"
#include "items/ItemFwd.h"
#include "items/random/RandomHelper.h"
#include "items/random/RandomTableHelper.h"
#include "items/random/Seeds.h"

namespace idle {
namespace {

// Stops early if every row of the pool has been drawn as often as it allows.
AttrEntries RollEntries(std::vector<const AttrEntryConfig*> pool, int count, auto draw) {
  AttrEntries entries;
  for (int drawn = 0; drawn < count; ++drawn) {
    // The count goes by AttrId over the entries drawn so far, so rows with the same id share it.
    // With a MaxCount of 2, a row leaves the pool once two such entries exist.
    std::erase_if(pool, [&entries](const AttrEntryConfig* row) {
      return std::ranges::count(entries, row->AttrId, &AttrEntry::first) >= row->MaxCount;
    });
    if (pool.empty()) break;
    const int index = draw(0, static_cast<int>(pool.size()));
    const AttrEntryConfig& row = *pool.at(static_cast<std::size_t>(index));
    // The dice exclude their upper bound, so one is added to let MaxValue itself come up: 5 to 8
    // becomes draw(5, 9). The sum is a double because an int at its maximum would overflow.
    entries.emplace_back(row.AttrId, draw(row.MinValue, Saturate<int>(row.MaxValue + 1.0)));
  }
  return entries;
}

}  // namespace

AttrEntries AttrEntryConfigCategory::Build(int part, int cycle, int quality, int role,
                                           int seed) const {
  return RollEntries(GetCandidates(part, cycle, role), quality, [&seed](int lower, int upper) {
    // A seeded draw starts a new generator, so without a new seed before each draw, equal bounds
    // would give equal numbers. Only this call's own copy moves on, not the caller's seed.
    seed = AppHelper::RefreshDaySeed(seed);
    return RandomHelper::RandomNumber(seed, lower, upper);
  });
}

AttrEntries AttrEntryConfigCategory::Build(int part, int cycle, int quality, int role) const {
  return RollEntries(GetCandidates(part, cycle, role), quality,
                     [](int lower, int upper) { return RandomHelper::RandomNumber(lower, upper); });
}

AttrEntries AttrEntryConfigCategory::BuildNew(int part, int cycle, int quality, int role,
                                              RandomRecord& record) const {
  return RollEntries(GetCandidates(part, cycle, role), quality, [&record](int lower, int upper) {
    return RandomTableHelper::Instance().Random(lower, upper, record);
  });
}

}  // namespace idle
