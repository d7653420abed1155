/*
 * Splits the map ids into pages of 35 and lists the names and maps of the pages that the player
 * has reached.
 */
#include "ui/features/MapPages.h"

#include <algorithm>

#include "config/ConfigHelper.h"
#include "config/tables/combat/MapTables.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle::MapPages {
namespace {

constexpr int LevelCount = 35;  // Maps on a page.
constexpr int ShowCount = 10;   // Maps listed while the lower ones are hidden.

}  // namespace

// Integer division groups the ids: MapStartId to MapStartId + 34 fall on page 0, and MapStartId +
// 35 opens page 1.
int PageOf(int mapId) { return (mapId - ConfigHelper::MapStartId) / LevelCount; }

int LastReached() {
  return PageOf(std::min(Player().MapId, MapConfigCategory::Instance().GetMaxMapId()));
}

std::string Name(int page) { return StringHelper::GetChinaNumber(page + 1) + "层"; }

std::vector<std::string> Names(int lastPage) {
  std::vector<std::string> names;
  for (int page = 0; page <= lastPage; ++page) names.push_back(Name(page));
  return names;
}

std::vector<const MapConfig*> MapsOn(int page, bool highestOnly) {
  auto maps = MapConfigCategory::Instance().FindAll(
      [page](const MapConfig& map) { return map.Id <= Player().MapId && PageOf(map.Id) == page; });
  // Drops from the front, where the lowest maps are: of 35 maps the first 25 go.
  if (highestOnly && std::ssize(maps) > ShowCount) maps.erase(maps.begin(), maps.end() - ShowCount);
  return maps;
}

}  // namespace idle::MapPages
