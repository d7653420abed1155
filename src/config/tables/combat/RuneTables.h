#pragma once

#include <string>
#include <vector>

#include "config/Table.h"

namespace idle {

class SkillRune;

// A bonus that an item gives to one skill, or to every skill of one layer.
struct SkillRuneConfig {
  int Id{};
  int Type{};       // 1 ordinary, 2 quality 7, 3 quality 8, 5 chaos equipment
  int EquipRate{};  // weight
  int ExclusiveRate{};
  int Role{};
  int SkillId{};
  int StartQuality{};
  int EndQuality{};
  std::string Name{};
  std::string Des{};
  int Max{};  // copies that count
  int CD{};
  int CastType{};
  int Dis{};
  std::string Area{};
  int Duration{};
  int EnemyMax{};
  int Row{};
  int Column{};
  int Percent{};
  int Damage{};
  int IgnoreDef{};
  int CritRate{};
  int CritDamage{};
  int DamageIncrea{};
  int AttrIncrea{};
  int FinalIncrea{};
  int InheritIncrea{};
  int EffectId{};  // above 0 it strengthens that effect, not the skill
  int PercentRate{};
  int SkillLayer{};
  int Accuracy{};
  int Miss{};
  TABLE_COLUMNS(SkillRuneConfig, Id, Type, EquipRate, ExclusiveRate, Role, SkillId, StartQuality,
                EndQuality, Name, Des, Max, CD, CastType, Dis, Area, Duration, EnemyMax, Row,
                Column, Percent, Damage, IgnoreDef, CritRate, CritDamage, DamageIncrea, AttrIncrea,
                FinalIncrea, InheritIncrea, EffectId, PercentRate, SkillLayer, Accuracy, Miss);
};

class SkillRuneConfigCategory : public Table<SkillRuneConfigCategory, SkillRuneConfig> {
 public:
  // The runes that apply to a skill, by its id or by its layer.
  std::vector<const SkillRuneConfig*> GetSkillAllConfigs(int skillId, int skillLayer) const;

  // Rolls, defined in items/.
  const SkillRuneConfig* RandomRune(int seed, int indexSeed, int role, int type, int quality,
                                    int level) const;
  const SkillRuneConfig* Random7(int type, int role) const;
  const SkillRuneConfig* GeEquipRuneCycle5(int quality, int role, int seed) const;
  const SkillRuneConfig* GetExclusiveRune(int quality, int seed) const;

  // The runes of a monster's skill. Defined in skills/.
  std::vector<SkillRune> GetAllRune(int skillId, int runeCount) const;
};

// A bonus that a skill gets once enough worn items carry the suit.
struct SkillSuitConfig {
  int Id{};
  int Type{};       // rolled with the runes of this Type
  int EquipRate{};  // weight
  int ExclusiveRate{};
  int SkillId{};
  std::string Name{};
  std::string Des{};
  int CD{};
  int CastType{};
  int Dis{};
  std::string Area{};
  int Duration{};
  int EnemyMax{};
  int Row{};
  int Column{};
  int Percent{};
  int Damage{};
  int IgnoreDef{};
  int CritRate{};
  int CritDamage{};
  int DamageIncrea{};
  int AttrIncrea{};
  int FinalIncrea{};
  int InheritIncrea{};
  int EffectId{};  // above 0 it strengthens or grants that effect
  int PercentRate{};
  int Role{};
  int SkillLayer{};
  int Accuracy{};
  int Miss{};
  TABLE_COLUMNS(SkillSuitConfig, Id, Type, EquipRate, ExclusiveRate, SkillId, Name, Des, CD,
                CastType, Dis, Area, Duration, EnemyMax, Row, Column, Percent, Damage, IgnoreDef,
                CritRate, CritDamage, DamageIncrea, AttrIncrea, FinalIncrea, InheritIncrea,
                EffectId, PercentRate, Role, SkillLayer, Accuracy, Miss);
};

class SkillSuitConfigCategory : public Table<SkillSuitConfigCategory, SkillSuitConfig> {
 public:
  // Throws if no suit has that layer.
  int GetSuitIdBySkillLayer(int skillLayer) const;
  // The suits that apply to a skill, by its id or by its layer.
  std::vector<const SkillSuitConfig*> GetSkillAllConfigs(int skillId, int skillLayer) const;
};

}  // namespace idle
