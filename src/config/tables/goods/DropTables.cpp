/*
 * Turns a map's drop lists into weighted groups and picks the limited drops whose date window is
 * open. Date texts go through one shared cache, which both the single-row check and the map query
 * reach through StartTicks and EndTicks.
 */
#include "config/tables/goods/DropTables.h"

#include <algorithm>

#include "config/DateText.h"
#include "config/tables/combat/MapTables.h"
#include "core/TimeHelper.h"

namespace idle {
namespace {

// Every kill asks for the dates of dozens of rows, and the rows share a handful of texts.
std::int64_t TicksOf(const std::string& date) {
  static std::vector<std::pair<std::string, std::int64_t>> parsed;
  const auto known = std::ranges::find_if(parsed, [&](auto& seen) { return seen.first == date; });
  if (known != parsed.end()) return known->second;
  // Parsing comes before the insertion, so a date that throws leaves no entry behind.
  return parsed.emplace_back(date, ParseDate(date).Ticks()).second;
}

bool IsLiveAt(const DropLimitConfig& row, std::int64_t ticks) {
  return row.StartTicks() <= ticks && ticks <= row.EndTicks();
}

}  // namespace

DropConfigCategory::DropList DropConfigCategory::GetByMapLevel(int mapId, double rate) const {
  const MapConfig& map = MapConfigCategory::Instance().Get(mapId);
  DropList drops;
  drops.reserve(map.DropIdList.size());
  for (std::size_t i = 0; i < map.DropIdList.size(); ++i) {
    // Dividing shortens the odds: one in 100 at rate 2 becomes one in 50. Both lists are read by
    // the same index, and a missing rate throws.
    drops.emplace_back(map.DropRateList.at(i) / rate, &Get(map.DropIdList[i]));
  }
  return drops;
}

const DropConfig* DropConfigCategory::GetByTypeAndLevel(int itemType, int level) const {
  return FindIndexed(level, [&](const Row& row) { return row.ItemType == itemType; });
}

std::int64_t DropLimitConfig::StartTicks() const { return TicksOf(StartDate); }

std::int64_t DropLimitConfig::EndTicks() const { return TicksOf(EndDate); }

bool DropLimitConfig::IsLiveNow() const { return IsLiveAt(*this, TimeHelper::NowTicks()); }

std::vector<const DropLimitConfig*> DropLimitConfigCategory::GetByMapId(int type, int mapId) const {
  // The clock is read once, so one query judges its rows at the same instant.
  const std::int64_t now = TimeHelper::NowTicks();
  return FindAllIndexed(type, [&](const Row& row) {
    return row.StartMapId <= mapId && mapId <= row.EndMapId && IsLiveAt(row, now);
  });
}

}  // namespace idle
