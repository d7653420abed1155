#pragma once

#include <string>
#include <vector>

#include "config/Table.h"

namespace idle {

// The monsters of a band of waves on one difficulty. A text stat is in big-number notation and
// grows by the factor 1 + rise ^ (wave - StartLevel).
struct DefendConfig {
  int Id{};
  std::string Name{};
  int Layer{};  // difficulty
  int StartLevel{};
  int EndLevel{};
  std::string Attr{};
  double RiseAttr{};
  std::string Def{};
  double RiseDef{};
  std::string HP{};
  double RiseHp{};
  std::string Strong{};
  double RiseStrong{};
  std::string DamageMul{};
  double MulRise{};
  std::string Parry{};
  double ParryRise{};
  int DamageIncrea{};
  int DamageResist{};
  int CritRate{};
  int CritDamage{};
  int Accuracy{};
  int RiseAccuracy{};
  int Miss{};
  int RiseMiss{};
  int MulDamageResist{};
  double Protect{};
  int Speed{};
  double Exp{};
  double Gold{};
  TABLE_COLUMNS(DefendConfig, Id, Name, Layer, StartLevel, EndLevel, Attr, RiseAttr, Def, RiseDef,
                HP, RiseHp, Strong, RiseStrong, DamageMul, MulRise, Parry, ParryRise, DamageIncrea,
                DamageResist, CritRate, CritDamage, Accuracy, RiseAccuracy, Miss, RiseMiss,
                MulDamageResist, Protect, Speed, Exp, Gold);
};

class DefendConfigCategory : public Table<DefendConfigCategory, DefendConfig> {
 public:
  const DefendConfig* GetByLayerAndLevel(int layer, int level) const;
};

// A buff offered every ten waves.
struct DefendBuffConfig {
  int Id{};
  std::string Name{};
  int StartCycle{};  // the lowest difficulty that offers it
  int EndCycle{};
  int MaxCount{};
  int AttrId{};
  int AttrValue{};
  int SkillId{};
  int RuneId{};
  std::string Memo{};  // {0} is AttrValue
  int Rate{};
  TABLE_COLUMNS(DefendBuffConfig, Id, Name, StartCycle, EndCycle, MaxCount, AttrId, AttrValue,
                SkillId, RuneId, Memo, Rate);
};

class DefendBuffConfigCategory : public Table<DefendBuffConfigCategory, DefendBuffConfig> {};

// A drop that a defend run may schedule.
struct DefendDropConfig {
  int Id{};
  int Layer{};
  int DropId{};
  std::string Name{};
  int Rate{};  // weight
  int StartLevel{};
  int EndLevel{};
  int RateLevel{};  // open on the waves that are multiples of it
  int Max{};        // per run
  int Number{};
  TABLE_COLUMNS(DefendDropConfig, Id, Layer, DropId, Name, Rate, StartLevel, EndLevel, RateLevel,
                Max, Number);
};

class DefendDropConfigCategory : public Table<DefendDropConfigCategory, DefendDropConfig> {
 public:
  const DefendDropConfig* GetConfig(int layer, int dropId) const;

  // Schedules, defined in items/. -1 stands for no drop.
  std::vector<int> GetAllDropIdList(int layer) const;
  std::vector<const DefendDropConfig*> GetLevelList(int layer, int level,
                                                    const std::vector<int>& excludeList) const;
  static int RandomDropId(const std::vector<const DefendDropConfig*>& rows);
};

}  // namespace idle
