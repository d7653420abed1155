#pragma once

#include <string>
#include <vector>

#include "config/Table.h"
#include "core/OrderedMap.h"

namespace idle {

// An exclusive item.
struct ExclusiveConfig {
  int Id{};
  std::string Name{};
  int Cycle{};  // family: 1 ordinary, 2 golden, 3 dark
  int Part{};   // its slot
  int Type{};   // above 0: part of its family's set
  int Level{};
  int StartQuality{};
  int EndQuality{};
  int RuneId{};  // 0: rolled, and likewise the suit
  int SuitId{};
  TABLE_COLUMNS(ExclusiveConfig, Id, Name, Cycle, Part, Type, Level, StartQuality, EndQuality,
                RuneId, SuitId);
};

class ExclusiveConfigCategory : public Table<ExclusiveConfigCategory, ExclusiveConfig> {
 public:
  std::vector<const ExclusiveConfig*> GetByCycle(int cycle) const;
};

// The attributes of one family's items at one layer.
struct ExclusiveAttrConfig {
  int Id{};
  int Cycle{};
  int Level{};  // the item's layer, not its level
  std::vector<int> AttrIdList{};
  std::vector<int> AttrValueList{};   // per point of quality
  std::vector<int> AttchValueList{};  // per level
  std::string Name{};
  int Part{};
  int Type{};
  int Quality{};
  int RuneId{};
  int SuitId{};
  TABLE_COLUMNS(ExclusiveAttrConfig, Id, Cycle, Level, AttrIdList, AttrValueList, AttchValueList,
                Name, Part, Type, Quality, RuneId, SuitId);
};

class ExclusiveAttrConfigCategory : public Table<ExclusiveAttrConfigCategory, ExclusiveAttrConfig> {
 public:
  const ExclusiveAttrConfig* GetAttr(int cycle, int level) const;
};

// The materials for devouring at Layer, and for one level.
struct ExclusiveDevourConfig {
  int Id{};
  int Cycle{};
  int Layer{};
  std::vector<int> ItemIdList{};
  std::vector<int> ItemCountList{};
  std::vector<int> UpItemIdList{};
  std::vector<int> UpItemCountList{};
  TABLE_COLUMNS(ExclusiveDevourConfig, Id, Cycle, Layer, ItemIdList, ItemCountList, UpItemIdList,
                UpItemCountList);
};

class ExclusiveDevourConfigCategory
    : public Table<ExclusiveDevourConfigCategory, ExclusiveDevourConfig> {
 public:
  // Throws if there is no such row.
  const ExclusiveDevourConfig& GetByCycleAndLevel(int cycle, int layer) const;
  // Item id to count: all the materials that went into an item of that layer and level.
  OrderedMap<int, int> GetUseList(int cycle, int layer, int level) const;
};

// The set bonus of a family (the id).
struct ExclusiveSuitConfig {
  int Id{};
  std::string Name{};
  int Cycle{};
  int StartPart{};
  int EndPart{};
  int AttrId{};
  int AttrValue{};
  std::string Desc{};
  TABLE_COLUMNS(ExclusiveSuitConfig, Id, Name, Cycle, StartPart, EndPart, AttrId, AttrValue, Desc);
};

class ExclusiveSuitConfigCategory : public Table<ExclusiveSuitConfigCategory, ExclusiveSuitConfig> {
};

}  // namespace idle
