#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "config/Table.h"

namespace idle {

// A drop group: Quantity of one item picked from ItemIdList.
struct DropConfig {
  int Id{};
  int Level{};
  std::string Name{};
  int Quantity{};
  int ItemType{};
  std::vector<int> ItemIdList{};
  TABLE_COLUMNS(DropConfig, Id, Level, Name, Quantity, ItemType, ItemIdList);
};

class DropConfigCategory : public Table<DropConfigCategory, DropConfig, &DropConfig::Level> {
 public:
  // (one chance in this many, group)
  using DropList = std::vector<std::pair<double, const DropConfig*>>;

  // The groups of a map. A larger `rate` makes them all likelier.
  DropList GetByMapLevel(int mapId, double rate) const;
  // The first group of that item type and level.
  const DropConfig* GetByTypeAndLevel(int itemType, int level) const;
};

// A rare drop with a pity counter, live on some maps between two dates.
struct DropLimitConfig {
  int Id{};
  std::string Name{};
  int Type{};  // a DropLimitType
  int StartMapId{};
  int EndMapId{};
  int DropId{};
  int StartRate{};  // pity needed before it rolls at all
  int Rate{};       // one chance in this many
  int EndRate{};    // pity at which it is certain; 0 for never
  int MinRate{};    // the better chance once pity reaches Rate; 0 for none
  int ShareRise{};  // above 0: the hero's drop rate helps
  int ShareDz{};
  std::string StartDate{};  // local time, "2025-01-31" or "2025-01-31 23:59:59"
  std::string EndDate{};
  TABLE_COLUMNS(DropLimitConfig, Id, Name, Type, StartMapId, EndMapId, DropId, StartRate, Rate,
                EndRate, MinRate, ShareRise, ShareDz, StartDate, EndDate);

  // The window as local date-time ticks. A date that does not parse throws.
  std::int64_t StartTicks() const;
  std::int64_t EndTicks() const;
  bool IsLiveNow() const;
};

class DropLimitConfigCategory
    : public Table<DropLimitConfigCategory, DropLimitConfig, &DropLimitConfig::Type> {
 public:
  // The rows that are live now for a drop type and a map.
  std::vector<const DropLimitConfig*> GetByMapId(int type, int mapId) const;
};

}  // namespace idle
