#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/Table.h"

namespace idle {

// A myth map and its weekly reward.
struct MythConfig {
  int Id{};
  std::string MapName{};
  std::vector<int> ItemType{};
  std::vector<int> ItemIdList{};
  std::vector<int> ItemQuantity{};
  TABLE_COLUMNS(MythConfig, Id, MapName, ItemType, ItemIdList, ItemQuantity);
};

class MythConfigCategory : public Table<MythConfigCategory, MythConfig> {};

// The monster of one layer of a myth map. Its text stats are plain decimals.
struct MonsterMythConfig {
  int Id{};
  int MapId{};
  int Quality{};  // the layer that it guards
  std::string MonsterName{};
  std::string Attr{};
  std::string Def{};
  std::string HP{};
  int Speed{};
  int DamageIncrea{};
  int DamageResist{};
  int CritRateResist{};
  int CritDamageResist{};
  int Protect{};
  int ResotrePercent{};
  std::vector<int> SkillIdList{};
  std::vector<int> SkillLevelList{};
  TABLE_COLUMNS(MonsterMythConfig, Id, MapId, Quality, MonsterName, Attr, Def, HP, Speed,
                DamageIncrea, DamageResist, CritRateResist, CritDamageResist, Protect,
                ResotrePercent, SkillIdList, SkillLevelList);
};

class MonsterMythConfigCategory : public Table<MonsterMythConfigCategory, MonsterMythConfig> {
 public:
  const MonsterMythConfig* GetByMapIdAndQuality(std::int64_t mapId, int layer) const;
};

}  // namespace idle
