#pragma once

#include <string>
#include <vector>

#include "config/Table.h"

namespace idle {

// A map of the equipment copy and the dark hall. Ids run on from ConfigHelper::MapStartId.
struct MapConfig {
  int Id{};
  std::string Name{};
  int Level{};  // matched by MonsterSpecialConfig::MapLevel
  int Layer{};
  std::string LevelRequired{};  // the caption of the boss row
  std::string Memo{};
  int DropLevel{};
  std::vector<int> DropIdList{};
  std::vector<int> DropRateList{};  // one chance in this many
  int BoosId{};
  TABLE_COLUMNS(MapConfig, Id, Name, Level, Layer, LevelRequired, Memo, DropLevel, DropIdList,
                DropRateList, BoosId);
};

class MapConfigCategory : public Table<MapConfigCategory, MapConfig> {
 public:
  // Both throw on an empty table.
  int GetMinMapId() const;
  int GetMaxMapId() const;
};

}  // namespace idle
