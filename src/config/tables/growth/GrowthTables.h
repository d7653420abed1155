#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/Table.h"

namespace idle {

// A special ring, levelled with copies of its item. It grants a skill.
struct RingConfig {
  int Id{};
  int Role{};
  int ItemId{};
  int SkillId{};
  int RiseSkillLevel{};
  std::string Name{};
  std::vector<int> AttrIdList{};
  std::vector<int> AttrValueList{};
  std::vector<int> AttrRiseList{};
  std::string Desc{};
  TABLE_COLUMNS(RingConfig, Id, Role, ItemId, SkillId, RiseSkillLevel, Name, AttrIdList,
                AttrValueList, AttrRiseList, Desc);

  std::int64_t GetAttr(int index, std::int64_t level) const;
};

class RingConfigCategory : public Table<RingConfigCategory, RingConfig> {
 public:
  // At a price of 1, 2 and then 3 items a level: the step from `level`, and all steps up to it.
  static std::int64_t GetOldNeedNumber(std::int64_t level);
  static std::int64_t ConvertOldToNew(std::int64_t level);
};

// A band of wing levels: values at its first level and their rise per level.
struct WingConfig {
  int Id{};
  int StartLevel{};
  int EndLevel{};
  std::vector<int> AttrIdList{};
  std::vector<std::int64_t> AttrValueList{};
  std::vector<std::int64_t> AttrRiseList{};
  int Fee{};
  int FeeRise{};
  TABLE_COLUMNS(WingConfig, Id, StartLevel, EndLevel, AttrIdList, AttrValueList, AttrRiseList, Fee,
                FeeRise);

  std::int64_t GetAttr(int index, std::int64_t level) const;
  // The wing stones that reaching `level` costs.
  std::int64_t GetFee(std::int64_t level) const;
};

class WingConfigCategory : public Table<WingConfigCategory, WingConfig> {
 public:
  const WingConfig* GetByLevel(std::int64_t level) const;
};

// A talent. Its id is 100 x page + its place on the page.
struct TalentConfig {
  int Id{};
  int Cycle{};
  std::string Name{};
  std::string Logo{};
  int RequireId{};
  int RequireLevel{};  // the sum of all talent levels needed
  int MaxLevel{};
  int AttrId{};
  int AttrValue{};
  int RiseType{};  // 1 adds RiseValue per level; others multiply by it
  int RiseValue{};
  std::string RiseUnit{};
  int Fee{};
  std::string desc{};
  TABLE_COLUMNS(TalentConfig, Id, Cycle, Name, Logo, RequireId, RequireLevel, MaxLevel, AttrId,
                AttrValue, RiseType, RiseValue, RiseUnit, Fee, desc);

  double GetAttrValue(std::int64_t level) const;
};

class TalentConfigCategory : public Table<TalentConfigCategory, TalentConfig> {};

// A halidom, levelled with copies of its item and then with chips.
struct HalidomConfig {
  int Id{};
  int ItemId{};
  int Layer{};  // the tab that shows it
  std::string Name{};
  int AttrId{};
  std::int64_t AttrValue{};
  std::int64_t RiseAttr{};
  int MaxLevel{};
  std::string Des{};
  TABLE_COLUMNS(HalidomConfig, Id, ItemId, Layer, Name, AttrId, AttrValue, RiseAttr, MaxLevel, Des);
};

class HalidomConfigCategory : public Table<HalidomConfigCategory, HalidomConfig> {
 public:
  // The chips that a reset to level 8 refunds.
  static std::int64_t GetRestoreFee(std::int64_t level);
};

// A relic. Group g holds the ids 8g - 7 to 8g.
struct RelicConfig {
  int Id{};
  int Type{};  // its group
  int ItemId{};
  std::string Name{};
  std::vector<int> AttrIdList{};
  std::vector<double> AttrValueList{};
  std::vector<double> AttrRiseList{};
  TABLE_COLUMNS(RelicConfig, Id, Type, ItemId, Name, AttrIdList, AttrValueList, AttrRiseList);

  // The materials for the step from `level`.
  static int GetFee(int level);
  double GetAttrValue(int index, int level) const;
};

class RelicConfigCategory : public Table<RelicConfigCategory, RelicConfig> {
 public:
  std::vector<const RelicConfig*> GetListByType(int type) const;
};

// The bonus of a group of eight relics.
struct RelicGroupConfig {
  int Id{};
  std::string Name{};
  int AttrId{};
  double AttrValue{};
  double RiseAttr{};
  double RiseType{};  // 1 adds RiseAttr per level, 2 multiplies by it
  std::string Des{};
  TABLE_COLUMNS(RelicGroupConfig, Id, Name, AttrId, AttrValue, RiseAttr, RiseType, Des);

  double GetAttrValue(std::int64_t level) const;
};

class RelicGroupConfigCategory : public Table<RelicGroupConfigCategory, RelicGroupConfig> {};

}  // namespace idle
