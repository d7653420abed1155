#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/Table.h"

namespace idle {

// The attributes that strengthening a slot raises.
struct EquipStrengthConfig {
  int Id{};
  int Position{};
  std::vector<int> AttrList{};
  std::vector<std::int64_t> AttrValueList{};  // factors on LevelConfigCategory::GetLevelAttr
  TABLE_COLUMNS(EquipStrengthConfig, Id, Position, AttrList, AttrValueList);
};

class EquipStrengthConfigCategory : public Table<EquipStrengthConfigCategory, EquipStrengthConfig> {
 public:
  const EquipStrengthConfig* GetByPositioin(int position) const;
};

// A band of strengthening levels.
struct EquipStrengthFeeConfig {
  int Id{};
  std::int64_t StartLevel{};
  std::int64_t EndLevel{};
  std::int64_t Fee{};  // gold, a factor on LevelConfigCategory::GetLevelAttr
  TABLE_COLUMNS(EquipStrengthFeeConfig, Id, StartLevel, EndLevel, Fee);
};

class EquipStrengthFeeConfigCategory
    : public Table<EquipStrengthFeeConfigCategory, EquipStrengthFeeConfig> {
 public:
  const EquipStrengthFeeConfig* GetByLevel(std::int64_t level) const;
};

// A band of refine levels.
struct EquipRefineConfig {
  int Id{};
  int StartLevel{};
  int EndLevel{};
  std::int64_t BaseFee{};  // above 0 the fee is linear, otherwise triangular
  std::int64_t RiseFee{};
  TABLE_COLUMNS(EquipRefineConfig, Id, StartLevel, EndLevel, BaseFee, RiseFee);

  // The refine stones that reaching `level` costs.
  std::int64_t GetFee(std::int64_t level) const;

  // What a refine level adds, in percent, to base attributes, entries and strengthening.
  static std::int64_t GetBaseAttrPercent(std::int64_t level);
  static std::int64_t GetQualityAttrPercent(std::int64_t level);
  static std::int64_t GetStengthPercent(std::int64_t level);
};

class EquipRefineConfigCategory : public Table<EquipRefineConfigCategory, EquipRefineConfig> {
 public:
  const EquipRefineConfig* GetByLevel(std::int64_t level) const;
};

// The attributes that reforming a slot (the id) raises.
struct EquipReformConfig {
  int Id{};
  int Position{};
  std::vector<int> AttrList{};
  std::vector<std::int64_t> AttrValueList{};
  std::vector<int> RequireLevel{};  // the level after which each attribute starts to grow
  TABLE_COLUMNS(EquipReformConfig, Id, Position, AttrList, AttrValueList, RequireLevel);

  std::int64_t GetAttr(std::int64_t level, std::int64_t index) const;
};

class EquipReformConfigCategory : public Table<EquipReformConfigCategory, EquipReformConfig> {};

// A band of reform levels.
struct EquipReformFeeConfig {
  int Id{};
  std::int64_t StartLevel{};
  std::int64_t EndLevel{};
  double BaseFee{};
  double RiseFee{};
  int StoneFee{};
  TABLE_COLUMNS(EquipReformFeeConfig, Id, StartLevel, EndLevel, BaseFee, RiseFee, StoneFee);

  // What reaching `level` costs, in units of 1e16 gold.
  double GetFee(std::int64_t level) const;
};

class EquipReformFeeConfigCategory
    : public Table<EquipReformFeeConfigCategory, EquipReformFeeConfig> {
 public:
  const EquipReformFeeConfig* GetByLevel(std::int64_t level) const;
};

// The two materials that grade a piece up from Layer.
struct EquipGradeConfig {
  int Id{};
  int Quanlity{};
  int Part{};
  int Layer{};
  int MetailId{};
  int MetailCount{};
  int MetailId1{};
  int MetailCount1{};
  TABLE_COLUMNS(EquipGradeConfig, Id, Quanlity, Part, Layer, MetailId, MetailCount, MetailId1,
                MetailCount1);
};

class EquipGradeConfigCategory
    : public Table<EquipGradeConfigCategory, EquipGradeConfig, &EquipGradeConfig::Part> {
 public:
  const EquipGradeConfig* GetStep(int part, int layer, int quality) const;
};

// How honing raises the entries of one attribute.
struct EquipHoneConfig {
  int Id{};
  int AttrId{};
  int Type{};
  std::string Desc{};
  int AttrValue{};   // per hone level
  int StartValue{};  // an entry is capped at StartValue + AttrValue x grade
  TABLE_COLUMNS(EquipHoneConfig, Id, AttrId, Type, Desc, AttrValue, StartValue);
};

class EquipHoneConfigCategory : public Table<EquipHoneConfigCategory, EquipHoneConfig> {
 public:
  const EquipHoneConfig* GetByAttrId(int attrId) const;
  // The hone level at which an entry reaches its cap. Throws if the attribute has no row.
  int GetMaxLevel(int attrId, std::int64_t attrVal, int layer) const;

  // Red stones for the step from `honeLevel`, and for all the steps up to it.
  static int GetNeedNumber(int honeLevel);
  static int GetTotalNeedNumber(int honeLevel);
};

}  // namespace idle
