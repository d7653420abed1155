#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "config/Table.h"

namespace idle {

struct RandomRecord;

// A piece of equipment.
struct EquipConfig {
  int Id{};
  int Cycle{};  // tier, 0 to 5
  int LevelRequired{};
  std::string Name{};
  int Part{};                   // 1-10 normal, 11-14 special, 21-50 golden, dark gold and chaos
  std::vector<int> Position{};  // the slots that it fits
  std::vector<int> BaseArray{};
  std::vector<std::int64_t> AttributeBase{};
  int RandomAttr{};  // 0: it rolls random entries
  int Quality{};     // 0: rolled, and likewise the rune and the suit
  int RuneId{};
  int SuitId{};
  std::int64_t Price{};
  int Role{};
  int RecoveryItemId{};
  TABLE_COLUMNS(EquipConfig, Id, Cycle, LevelRequired, Name, Part, Position, BaseArray,
                AttributeBase, RandomAttr, Quality, RuneId, SuitId, Price, Role, RecoveryItemId);
};

class EquipConfigCategory : public Table<EquipConfigCategory, EquipConfig> {};

// The bonus that a quality (the id) adds to a piece.
struct EquipQualityConfig {
  int Id{};
  std::vector<int> AttrIdList{};
  std::vector<int> AttrValueList{};
  TABLE_COLUMNS(EquipQualityConfig, Id, AttrIdList, AttrValueList);
};

class EquipQualityConfigCategory : public Table<EquipQualityConfigCategory, EquipQualityConfig> {};

// The bonus of a two-piece set.
struct EquipGroupConfig {
  int Id{};
  int Level{};
  int Position{};  // the smaller Part of the two pieces
  std::vector<int> AttrIdList{};
  std::vector<int> AttrValueList{};
  std::string Memo{};
  TABLE_COLUMNS(EquipGroupConfig, Id, Level, Position, AttrIdList, AttrValueList, Memo);
};

class EquipGroupConfigCategory
    : public Table<EquipGroupConfigCategory, EquipGroupConfig, &EquipGroupConfig::Level> {
 public:
  const EquipGroupConfig* GetByLevelAndPart(int level, int part) const;
};

// One bonus step for wearing Count pieces of one role and quality.
struct EquipRedConfig {
  int Id{};
  int Role{};
  int Quality{};
  int Count{};
  int AttrId{};
  int AttrValue{};
  double AttrRise{};  // per level above 1
  TABLE_COLUMNS(EquipRedConfig, Id, Role, Quality, Count, AttrId, AttrValue, AttrRise);
};

class EquipRedConfigCategory : public Table<EquipRedConfigCategory, EquipRedConfig> {};

// The price of grading a special piece up from Layer.
struct EquipSpeicalConfig {
  int Id{};
  int Layer{};
  int ItemId{};  // the piece's EquipConfig id
  std::vector<int> BaseArray{};
  std::vector<std::int64_t> AttributeBase{};
  int Quality{};
  std::int64_t Fee{};
  int FeeItemId{};
  TABLE_COLUMNS(EquipSpeicalConfig, Id, Layer, ItemId, BaseArray, AttributeBase, Quality, Fee,
                FeeItemId);
};

class EquipSpeicalConfigCategory : public Table<EquipSpeicalConfigCategory, EquipSpeicalConfig> {
 public:
  const EquipSpeicalConfig* GetStep(int equipId, int layer) const;
};

// A random attribute entry that equipment may roll.
struct AttrEntryConfig {
  int Id{};
  int AttrId{};
  int Type{};
  std::string Desc{};
  int MinValue{};
  int MaxValue{};  // inclusive
  std::vector<int> PartList{};
  int Cycle{};     // the equipment tier whose pool it is in
  int MaxCount{};  // how often one piece may hold the attribute
  int Role{};      // 0 for every role
  TABLE_COLUMNS(AttrEntryConfig, Id, AttrId, Type, Desc, MinValue, MaxValue, PartList, Cycle,
                MaxCount, Role);
};

class AttrEntryConfigCategory
    : public Table<AttrEntryConfigCategory, AttrEntryConfig, &AttrEntryConfig::Cycle> {
 public:
  // (attribute id, value) in the order rolled.
  using Entries = std::vector<std::pair<int, std::int64_t>>;

  // The rows that a piece may roll before any exclusion.
  std::vector<const AttrEntryConfig*> GetCandidates(int part, int cycle, int role) const;
  // The ids of the rows whose attribute `rsList` already holds as often as they allow.
  std::vector<int> GetExcludeList(const Entries& rsList) const;
  std::vector<const AttrEntryConfig*> GetRedAttrList() const;
  const AttrEntryConfig* GetRedConfig(int attrId, int cycle) const;

  // Rolls, defined in items/: seeded, from the shared generator, from the recorded digits.
  Entries Build(int part, int cycle, int quality, int role, int seed) const;
  Entries Build(int part, int cycle, int quality, int role) const;
  Entries BuildNew(int part, int cycle, int quality, int role, RandomRecord& record) const;
};

}  // namespace idle
