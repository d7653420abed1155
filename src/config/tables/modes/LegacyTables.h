#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "config/Table.h"

namespace idle {

// A legacy piece. Its level and its layer each give attributes.
struct LegacyConfig {
  int Id{};
  int Role{};
  int ItemId{};
  std::string Name{};
  std::vector<int> AttrIdList{};
  std::vector<int> AttrValueList{};
  std::vector<int> AttrRiseList{};
  std::vector<int> LayerIdList{};
  std::vector<int> LayerValueList{};
  std::vector<int> LayerRiseList{};
  std::vector<int> PowerList{};  // power per layer, of each of the three kinds
  int DropRate{};                // weight
  int RecoveryNubmer{};          // stones per layer
  TABLE_COLUMNS(LegacyConfig, Id, Role, ItemId, Name, AttrIdList, AttrValueList, AttrRiseList,
                LayerIdList, LayerValueList, LayerRiseList, PowerList, DropRate, RecoveryNubmer);

  std::int64_t GetLevelAttr(int index, std::int64_t level) const;
  std::int64_t GetLayerAttr(int index, std::int64_t level) const;
  std::int64_t GetRecoveryNumber(std::int64_t layer) const;
};

class LegacyConfigCategory : public Table<LegacyConfigCategory, LegacyConfig> {
 public:
  std::vector<const LegacyConfig*> GetRoleList(int role) const;

  // Rolls, defined in items/.
  const LegacyConfig* GetDropItem(int role) const;
  static int GetDropLayer(int layer);
};

// The legacy map of a role (the id).
struct LegacyMapConfig {
  int Id{};
  std::string Name{};
  std::vector<int> PowerList{};      // needed for layer 2
  std::vector<int> PowerRiseList{};  // per further layer
  std::string Desc{};
  TABLE_COLUMNS(LegacyMapConfig, Id, Name, PowerList, PowerRiseList, Desc);

  // The highest layer that the player's three powers open.
  std::int64_t CalMaxLayer(std::span<const std::int64_t> powerList, int extendLevel) const;
};

class LegacyMapConfigCategory : public Table<LegacyMapConfigCategory, LegacyMapConfig> {};

// The monster of a role's legacy map. Its stats are plain decimals, per layer.
struct LegacyMonsterConfig {
  int Id{};
  std::string Name{};
  int Role{};
  std::string Attr{};
  std::string RiseAttr{};
  std::string Def{};
  std::string RiseDef{};
  std::string HP{};
  std::string RiseHp{};
  std::vector<int> SkillIdList{};
  TABLE_COLUMNS(LegacyMonsterConfig, Id, Name, Role, Attr, RiseAttr, Def, RiseDef, HP, RiseHp,
                SkillIdList);
};

class LegacyMonsterConfigCategory : public Table<LegacyMonsterConfigCategory, LegacyMonsterConfig> {
 public:
  const LegacyMonsterConfig* GetByRole(int role) const;
};

// Shipped with the other tables; no rule reads it.
struct LegacyCoreConfig {
  int Id{};
  int LevelRequire{};
  int AttrId{};
  double AttrValue{};
  int Fee{};
  TABLE_COLUMNS(LegacyCoreConfig, Id, LevelRequire, AttrId, AttrValue, Fee);
};

class LegacyCoreConfigCategory : public Table<LegacyCoreConfigCategory, LegacyCoreConfig> {};

// Shipped with the other tables; no rule reads it.
struct LegacyPowerConfig {
  int Id{};
  int MapId{};
  int StartLevel{};
  int EndLevel{};
  std::vector<int> PowerList{};
  std::vector<int> PowerRiseList{};
  TABLE_COLUMNS(LegacyPowerConfig, Id, MapId, StartLevel, EndLevel, PowerList, PowerRiseList);
};

class LegacyPowerConfigCategory : public Table<LegacyPowerConfigCategory, LegacyPowerConfig> {};

}  // namespace idle
