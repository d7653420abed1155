#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/Table.h"
#include "core/OrderedMap.h"

namespace idle {

// All three pill tracks climb the same repeating sequence of steps: rows 1 to 9 and then one of
// the twenty point rows, each of which closes ten such blocks.
class PillSequence {
 public:
  static constexpr int kLength = 2000;
  static constexpr int kRowCount = 29;

  // The row id of every step of the sequence.
  static const std::vector<int>& AllList();
};

// A step of the first pill track, which grows with each completed sequence (a layer).
struct PillConfig {
  int Id{};
  int Type{};
  int Position{};
  int AttrId{};
  int AttrValue{};
  int FeeRise{};
  TABLE_COLUMNS(PillConfig, Id, Type, Position, AttrId, AttrValue, FeeRise);

  int GetAttr(std::int64_t layer) const;
  std::int64_t GetFee(std::int64_t layer) const;
};

class PillConfigCategory : public Table<PillConfigCategory, PillConfig>, public PillSequence {
 public:
  const PillConfig& GetByLevel(std::int64_t level) const;
  // Attribute id to the sum of the first `total` steps.
  OrderedMap<int, std::int64_t> ParseLevel(std::int64_t total) const;
};

// A step of the second pill track.
struct PillConfig2 {
  int Id{};
  int Type{};
  int Position{};
  int AttrId{};
  double AttrValue{};
  int Fee{};
  TABLE_COLUMNS(PillConfig2, Id, Type, Position, AttrId, AttrValue, Fee);

  std::int64_t GetFee(std::int64_t layer) const;
};

class PillConfig2Category : public Table<PillConfig2Category, PillConfig2>, public PillSequence {
 public:
  const PillConfig2& GetByLevel(std::int64_t level) const;
  OrderedMap<int, double> ParseLevel(std::int64_t total) const;
};

// A step of the third pill track.
struct PillConfig3 {
  int Id{};
  int Type{};
  int Position{};
  int AttrId{};
  double AttrValue{};
  int Fee{};
  TABLE_COLUMNS(PillConfig3, Id, Type, Position, AttrId, AttrValue, Fee);

  std::int64_t GetFee(std::int64_t layer) const;
};

class PillConfig3Category : public Table<PillConfig3Category, PillConfig3>, public PillSequence {
 public:
  const PillConfig3& GetByLevel(std::int64_t level) const;
  OrderedMap<int, double> ParseLevel(std::int64_t total) const;
};

// A stage of a pill dungeon. Its text stats are in big-number notation.
struct MonsterPillConfig {
  int Id{};
  int Type{};  // track, 1 to 3
  int Layer{};
  int RequireCycle{};
  std::string MapName{};
  std::string MonsterName{};
  std::string Attr{};
  std::string Def{};
  std::string HP{};
  std::string Strong{};
  std::string Parray{};
  std::string DamageMul{};
  int DamageIncrea{};
  int DamageResist{};
  int CritRateResist{};
  int CritDamage{};
  int ResotrePercent{};
  int Miss{};
  int Accuracy{};
  int Protect{};
  double Speed{};
  std::vector<int> SkillIdList{};
  TABLE_COLUMNS(MonsterPillConfig, Id, Type, Layer, RequireCycle, MapName, MonsterName, Attr, Def,
                HP, Strong, Parray, DamageMul, DamageIncrea, DamageResist, CritRateResist,
                CritDamage, ResotrePercent, Miss, Accuracy, Protect, Speed, SkillIdList);
};

class MonsterPillConfigCategory : public Table<MonsterPillConfigCategory, MonsterPillConfig> {
 public:
  const MonsterPillConfig* GetByTypeAndLayer(std::int64_t type, int layer) const;
};

}  // namespace idle
