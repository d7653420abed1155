// The draws of the dungeon modes, most of them whole schedules that the player's records keep.

#include <algorithm>
#include <climits>
#include <string>
#include <unordered_map>

#include "config/ConfigHelper.h"
#include "config/tables/growth/ArtifactTables.h"
#include "config/tables/modes/DefendTables.h"
#include "config/tables/modes/InfiniteTables.h"
#include "config/tables/modes/LegacyTables.h"
#include "config/tables/modes/WorldTables.h"
#include "core/Numeric.h"
#include "items/IdRanges.h"
#include "items/LootOwner.h"
#include "items/random/RandomHelper.h"

namespace idle {
namespace {

// How many more of a drop the player can use. Only artifacts have a limit.
int RoomFor(int dropId) {
  // INT_MAX leaves a row's own Max as the only limit when the two are compared.
  if (!kArtifactIds.Holds(dropId)) return INT_MAX;
  const ArtifactConfig* artifact = ArtifactConfigCategory::Instance().GetByItemId(dropId);
  if (artifact == nullptr) {
    ThrowNoMatchingRow(ArtifactConfig::kRowName, "ItemId " + std::to_string(dropId));
  }
  // An artifact with a MaxCount of 10 at level 8 has room for 2. At or above the maximum the
  // result is 0 or negative, which the callers take as no room.
  return artifact->MaxCount - RequireLootOwner().GetArtifactLevel(artifact->Id);
}

// A step of 0 would divide by zero, so it matches the value 0 alone. A row with such a step recurs
// only at its first level, and an exclusion with such a step never applies, since levels start at
// 1.
bool IsMultiple(int value, int step) { return step == 0 ? value == 0 : value % step == 0; }

// Whether a row that recurs from its first level on comes round at this one.
bool RecursAt(const auto& row, int level) {
  // A row that starts at 5 with a step of 10 comes up at 5, 15 and 25, as long as its band holds
  // the level.
  return BandHolds(row, level) && IsMultiple(level - row.StartLevel, row.RateLevel);
}

}  // namespace

std::vector<int> DefendDropConfigCategory::GetAllDropIdList(int layer) const {
  std::vector<int> schedule;
  for (int wave = 1; wave <= ConfigHelper::kDefendWaves; ++wave) {
    // The schedule so far is passed in, so that the drops of earlier waves count against each
    // row's limit.
    schedule.push_back(RandomDropId(GetLevelList(layer, wave, schedule)));
  }
  return schedule;
}

std::vector<const DefendDropConfig*> DefendDropConfigCategory::GetLevelList(
    int layer, int level, const std::vector<int>& excludeList) const {
  return FindAll([&](const DefendDropConfig& row) {
    // Multiples count from 0 here, not from the row's first level: a step of 5 means waves 5, 10
    // and 15. Repeats in the list are counted, so with a Max of 3 and room for 2, a third copy is
    // refused.
    return row.Layer == layer && BandHolds(row, level) && IsMultiple(level, row.RateLevel) &&
           std::ranges::count(excludeList, row.DropId) < std::min(row.Max, RoomFor(row.DropId));
  });
}

int DefendDropConfigCategory::RandomDropId(const std::vector<const DefendDropConfig*>& rows) {
  const auto* row = RandomHelper::PickWeighted(rows, &DefendDropConfig::Rate);
  // A wave without a drop still fills its place with -1, so that positions in the schedule match
  // the waves.
  return row != nullptr ? row->DropId : -1;
}

std::vector<int> InfiniteDropConfigCategory::GetAllDropIdList() const {
  // Drops the player has no room for leave the pool before the first level is drawn.
  auto pool = FindAll([](const InfiniteDropConfig& row) { return RoomFor(row.DropId) > 0; });
  std::unordered_map<int, int> timesDrawn;
  std::vector<const InfiniteDropConfig*> open;
  std::vector<int> schedule;
  for (int level = 1; level <= ConfigHelper::Infinit_Max; ++level) {
    // The vector is reused for each level, so it must be emptied first.
    open.clear();
    for (const auto* row : pool) {
      if (RecursAt(*row, level)) open.push_back(row);
    }
    const InfiniteDropConfig* row = RandomId(open);
    // A level with no open row holds 0, which keeps one entry per level.
    schedule.push_back(row != nullptr ? row->DropId : 0);
    // The null test must come before the count. A row with a Max of 2 leaves the pool after its
    // second draw and is not offered to later levels.
    if (row != nullptr && ++timesDrawn[row->Id] >= row->Max) std::erase(pool, row);
  }
  return schedule;
}

const InfiniteDropConfig* InfiniteDropConfigCategory::RandomId(
    const std::vector<const InfiniteDropConfig*>& rows) {
  return RandomHelper::PickWeighted(rows, &InfiniteDropConfig::Rate);
}

const InfiniteModelConfig& InfiniteModelConfigCategory::RandomConfig() const {
  return RandomHelper::Pick(GetAll());
}

std::vector<int> WorldDropConfigCategory::GetAllDropIdList(int mapId, int seed) const {
  std::vector<int> schedule;
  for (int level = 1; level <= ConfigHelper::MaxWorld; ++level) {
    // The seed moves on with each level, or levels with the same open rows would repeat one draw.
    // A seed of 0 or less is passed on as it is.
    if (seed > 0) seed = WrapSeed(std::int64_t{seed} + 1);
    const auto open = FindAll([&](const WorldDropConfig& row) {
      // With an ExcludeStart of 20 and an ExcludeLevel of 10, the row is shut out at 20, 30 and 40
      // but not at 10.
      const bool excluded = level >= row.ExcludeStart && IsMultiple(level, row.ExcludeLevel);
      // A MapId of 0 fits any map.
      return (row.MapId == 0 || row.MapId == mapId) && RecursAt(row, level) && !excluded;
    });
    schedule.push_back(RandomDropId(open, seed));
  }
  return schedule;
}

int WorldDropConfigCategory::RandomDropId(const std::vector<const WorldDropConfig*>& rows,
                                          int seed) {
  const auto* row = RandomHelper::PickWeighted(rows, &WorldDropConfig::Rate, seed);
  return row != nullptr ? row->ItemId : -1;
}

const LegacyConfig* LegacyConfigCategory::GetDropItem(int role) const {
  return RandomHelper::PickWeighted(GetRoleList(role), &LegacyConfig::DropRate);
}

// The best offset, which pays the layer fought, grows rarer on the higher layers.
int LegacyConfigCategory::GetDropLayer(int layer) {
  const int draw = RandomHelper::RandomNumber(1, 101);
  // On layer 1, draws up to 35 pay offset 3, and on layer 5 draws up to 15. From layer 7 on the
  // deduction stays at 33, so draws up to 7 still pay it. The product is 64-bit so that a large
  // layer cannot overflow.
  if (draw <= 40 - std::min<std::int64_t>(5 * std::int64_t{layer}, 33)) return 3;
  // Offset 2 gains what offset 3 loses, as this bound does not move with the layer: it takes 36 to
  // 70 on layer 1 and 8 to 70 from layer 7 on.
  if (draw <= 70) return 2;
  return draw <= 90 ? 1 : 0;
}

}  // namespace idle
