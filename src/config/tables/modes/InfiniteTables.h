#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/Table.h"

namespace idle {

// The monsters of a band of levels. A text stat is in big-number notation and grows by the factor 1
// + rise x (level - StartLevel).
struct InfiniteConfig {
  int Id{};
  int StartLevel{};
  int EndLevel{};
  std::string Attr{};
  double AttrRise{};
  std::string Def{};
  double DefRise{};
  std::string HP{};
  double HpRise{};
  std::string DamageMul{};
  double MulRise{};
  std::string Strong{};
  double StrongRise{};
  std::string Parry{};
  int Speed{};
  int DamageIncrea{};
  int DamageResist{};
  int CritRate{};
  int CritDamage{};
  int Accuracy{};
  int Miss{};
  double MulDamageResist{};
  double Protect{};
  double Exp{};
  double Gold{};
  TABLE_COLUMNS(InfiniteConfig, Id, StartLevel, EndLevel, Attr, AttrRise, Def, DefRise, HP, HpRise,
                DamageMul, MulRise, Strong, StrongRise, Parry, Speed, DamageIncrea, DamageResist,
                CritRate, CritDamage, Accuracy, Miss, MulDamageResist, Protect, Exp, Gold);
};

class InfiniteConfigCategory : public Table<InfiniteConfigCategory, InfiniteConfig> {
 public:
  const InfiniteConfig* GetByLevel(std::int64_t level) const;
  int GetMaxLevel() const;
};

// A name for the monsters of the infinite mode.
struct InfiniteModelConfig {
  int Id{};
  std::string Name{};
  std::vector<int> AttrIdList{};
  std::vector<int> AttrValueList{};
  TABLE_COLUMNS(InfiniteModelConfig, Id, Name, AttrIdList, AttrValueList);
};

class InfiniteModelConfigCategory : public Table<InfiniteModelConfigCategory, InfiniteModelConfig> {
 public:
  // Defined in items/.
  const InfiniteModelConfig& RandomConfig() const;
};

// A drop that an infinite run may schedule.
struct InfiniteDropConfig {
  int Id{};
  int DropId{};
  std::string Name{};
  int Rate{};  // weight
  int StartLevel{};
  int EndLevel{};
  int RateLevel{};  // open every this many levels from StartLevel
  int Max{};        // per run
  int Number{};
  TABLE_COLUMNS(InfiniteDropConfig, Id, DropId, Name, Rate, StartLevel, EndLevel, RateLevel, Max,
                Number);
};

class InfiniteDropConfigCategory : public Table<InfiniteDropConfigCategory, InfiniteDropConfig> {
 public:
  const InfiniteDropConfig* GetConfig(int dropId, int level) const;

  // Schedules, defined in items/. 0 stands for no drop.
  std::vector<int> GetAllDropIdList() const;
  static const InfiniteDropConfig* RandomId(const std::vector<const InfiniteDropConfig*>& rows);
};

}  // namespace idle
