/*
 * Rolls rare drops against the pity counters in the player's save. For each row open on the map,
 * Build lets CountKill add the points and set the odds, rolls them, and on a hit lets PayOut reset
 * the counter and pay the group. A miss keeps the points for the next kill. BuildJieRi rolls a
 * single row and uses no counter.
 */
#include "items/drops/DropLimitHelper.h"

#include <algorithm>
#include <optional>

#include "config/tables/goods/DropTables.h"
#include "core/Lists.h"
#include "core/Numeric.h"
#include "core/Records.h"
#include "core/TimeHelper.h"
#include "items/ItemHelper.h"
#include "items/LootOwner.h"
#include "items/drops/DropHelper.h"
#include "items/random/RandomHelper.h"

namespace idle::DropLimitHelper {
namespace {

// On late maps and for late rows, a monster's multiplier counts only so far.
constexpr int kLastEarlyMapId = 1104;
constexpr double kLateMapRiseCap = 5;
constexpr int kLastEarlyRowId = 2004;
constexpr double kLateRowRiseCap = 10;

constexpr int kFestiveRowId = 1;
constexpr int kEverydayRowId = 2;
constexpr int kSunday = 0;

// Adds a kill's points and gives the row's chance, one in that many; none while it may not roll.
std::optional<double> CountKill(const DropLimitConfig& row, DropData& pity, double points,
                                double rateRise) {
  // Rows without any of the three thresholds leave their counter alone.
  if (row.StartRate > 0 || row.EndRate > 0 || row.MinRate > 0)
    pity.Number = SaturatingSum(pity.Number, points);
  if (pity.Number < row.StartRate) return std::nullopt;
  // With a Rate of 1000 and a MinRate of 200, the odds become one in 200 from 1000 points on. This
  // is tested before EndRate, so it wins where both are reached.
  if (row.MinRate > 0 && pity.Number >= row.Rate) return row.MinRate;
  if (row.EndRate > 0 && pity.Number >= row.EndRate) return 1;
  // The hero's multiplier counts only here: a Rate of 1000 with a multiplier of 2 gives one in
  // 500.
  return row.ShareRise > 0 ? row.Rate / rateRise : row.Rate;
}

ItemList PayOut(const DropLimitConfig& row, DropData& pity) {
  pity.Number = 0;
  // The step gives the next payout on the same day another seed; today's seed alone would repeat
  // this one.
  pity.Seed = WrapSeed(std::int64_t{pity.Seed} + 1);
  const int seed = WrapSeed(std::int64_t{TimeHelper::TodaySeed()} + pity.Seed);
  return DropHelper::PayGroup(DropConfigCategory::Instance().Get(row.DropId),
                              {.PickSeed = seed, .ItemSeed = seed});
}

}  // namespace

ItemList Build(int type, int mapId, double rateRise, double modelRise, int /*limit*/,
               double countRise, double dropFinal) {
  if (mapId > kLastEarlyMapId) modelRise = std::min(modelRise, kLateMapRiseCap);
  ItemList items;
  for (const auto* row : DropLimitConfigCategory::Instance().GetByMapId(type, mapId)) {
    DropData& pity = RequireLootOwner().PityRecord(row->Id);
    const std::optional<double> rate = CountKill(*row, pity, countRise * dropFinal, rateRise);
    if (!rate) continue;
    // On an early map a multiplier of 12 counts as 10 here; on a late one the cap of 5 has already
    // applied.
    if (row->Id > kLastEarlyRowId) modelRise = std::min(modelRise, kLateRowRiseCap);
    // Larger multipliers shorten the odds: a rate of 1000 with 5 and 2 is rolled as one in 100.
    // The final factor has also scaled the pity points above.
    if (!RandomHelper::RandomResult(*rate / modelRise / dropFinal)) continue;
    Append(items, PayOut(*row, pity));
  }
  return items;
}

ItemList BuildJieRi(double modelRise) {
  const auto& table = DropLimitConfigCategory::Instance();
  const bool festive =
      table.Get(kFestiveRowId).IsLiveNow() || TimeHelper::LocalNow().DayOfWeek() == kSunday;
  const DropLimitConfig& row = table.Get(festive ? kFestiveRowId : kEverydayRowId);
  if (!RandomHelper::RandomResult(row.Rate / modelRise)) return {};
  const DropConfig& group = DropConfigCategory::Instance().Get(row.DropId);
  if (group.ItemIdList.empty()) return {};
  // The group's first item is paid, with no pick among the others.
  return ItemHelper::BuildItems(static_cast<ItemType>(group.ItemType), group.ItemIdList.front(), 1,
                                group.Quantity);
}

}  // namespace idle::DropLimitHelper
