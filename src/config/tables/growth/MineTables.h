#pragma once

#include <cstdint>
#include <string>

#include "config/Table.h"
#include "core/OrderedMap.h"

namespace idle {

// An ore that the mine yields; its id is the metal's.
struct MineConfig {
  int Id{};
  int Type{};          // 0 both passes, 1 the second pass only
  int RequireLevel{};  // the allowance needed
  std::string Name{};
  int Rate{};      // weight
  int RiseRate{};  // extra weight in the second pass
  TABLE_COLUMNS(MineConfig, Id, Type, RequireLevel, Name, Rate, RiseRate);
};

class MineConfigCategory : public Table<MineConfigCategory, MineConfig> {
 public:
  // Rolls, defined in items/. BuildMetal gives ore id to count, and advances the seed.
  OrderedMap<int, int> BuildMetal(int& seed, std::int64_t count) const;
  int RandomMetal(int type, int level, int seed) const;
};

// A metal. Each power of RiseLog that its count reaches multiplies its worth by RisePower.
struct MetalConfig {
  int Id{};
  std::string Name{};
  int AttrId{};
  std::int64_t AttrValue{};  // per piece
  int RiseAttr{};
  int RiseLog{};
  int RisePower{};
  int MaxLevel{};
  int Quality{};
  int RiseQuality{};  // on a booster, the quality whose counts it raises
  std::string Des{};
  TABLE_COLUMNS(MetalConfig, Id, Name, AttrId, AttrValue, RiseAttr, RiseLog, RisePower, MaxLevel,
                Quality, RiseQuality, Des);

  std::int64_t GetRate(std::int64_t count) const;
  // The count at which the rate next rises; 0 if it never does.
  std::int64_t GetNextRate(std::int64_t count) const;
  std::int64_t GetAttr(std::int64_t count) const;
};

class MetalConfigCategory : public Table<MetalConfigCategory, MetalConfig> {
 public:
  const MetalConfig* GetQualityRiseConfig(int quality) const;
};

}  // namespace idle
