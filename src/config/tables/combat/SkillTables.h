#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/Table.h"

namespace idle {

// A skill: the numbers that a cast starts from. Role r has the ids r x 1000 + n.
struct SkillConfig {
  int Id{};
  int SkillId{};  // always equal to Id
  int SkillLayer{};
  std::string Name{};
  std::string ModelName{};
  int Type{};    // 1 attack, 2 summon, 3 map cells, 4 heal, 5 shield, 6 expert, 7 charge, 8 passive
  int Repet{};   // skills that share a value above 0 exclude each other
  int FromId{};  // a skill cast along with this one
  int Priority{};
  std::string Des{};  // {0} targets, {1} percent, {2} duration, {3} rows, {4} columns, {5} damage
  int Rate{};
  int CD{};
  int CastType{};  // 1 single target, otherwise an area
  int Role{};
  int MaxLevel{};
  double RiseMaxLevel{};
  int MythRate{};  // divides its damage in the myth mode
  int LevelPercent{};
  int LevelDamage{};
  int Dis{};
  std::string Center{};
  std::string Area{};  // the name of an AttackGeometryType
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
  int InheritIncrea{};
  std::vector<std::string> EffectList{};  // each "effect id,duration,stacks,percent"
  int Exp{};
  int UpItemId{};
  TABLE_COLUMNS(SkillConfig, Id, SkillId, SkillLayer, Name, ModelName, Type, Repet, FromId,
                Priority, Des, Rate, CD, CastType, Role, MaxLevel, RiseMaxLevel, MythRate,
                LevelPercent, LevelDamage, Dis, Center, Area, Duration, EnemyMax, Row, Column,
                Percent, Damage, IgnoreDef, CritRate, CritDamage, DamageIncrea, InheritIncrea,
                EffectList, Exp, UpItemId);
};

class SkillConfigCategory : public Table<SkillConfigCategory, SkillConfig> {
 public:
  // The skills that random lists never give.
  static constexpr std::array exclusiveList{3004, 3007, 1005, 2005, 3005, 3008};

  // Different role skills for an infinite-mode monster. Defined in items/.
  std::vector<int> RandomList(int count, int progress) const;
};

// The timing of a cast visual.
struct SkillModelConfig {
  int Id{};
  std::string ModelName{};
  double ModelTime{};  // seconds
  int ScaleType{};
  TABLE_COLUMNS(SkillModelConfig, Id, ModelName, ModelTime, ScaleType);
};

class SkillModelConfigCategory : public Table<SkillModelConfigCategory, SkillModelConfig> {
 public:
  const SkillModelConfig* GetByModelName(std::string_view modelName) const;
};

// A timed effect of a skill, rune or suit.
struct EffectConfig {
  int Id{};
  std::string Name{};
  int Type{};        // 1 changes an attribute, 2 harms or heals, 3 holds, 4 breaks a hold
  int CalType{};     // 1 raises or heals, -1 lowers or harms
  int SourceAttr{};  // its base: an attribute, 0 current HP, -1 fixed damage, -2 the percent
  int Priority{};    // below 0 it is applied before the hit
  int TargetType{};  // 1 the caster, otherwise the target
  int RunType{};     // 0 ticks at once
  int TargetAttr{};
  std::int64_t ExpertRise{};
  int LevelRise{};
  std::string Des{};  // {0} percent, {1} stacks, {2} duration
  TABLE_COLUMNS(EffectConfig, Id, Name, Type, CalType, SourceAttr, Priority, TargetType, RunType,
                TargetAttr, ExpertRise, LevelRise, Des);
};

class EffectConfigCategory : public Table<EffectConfigCategory, EffectConfig> {};

// An effect with a cooldown, for orbs. No rule reads it.
struct OrbEffectConfig {
  int Id{};
  int CD{};
  std::string Name{};
  int Type{};
  int CalType{};
  int SourceAttr{};
  int Priority{};
  int TargetType{};
  int RunType{};
  int TargetAttr{};
  std::int64_t ExpertRise{};
  int LevelRise{};
  std::string Des{};
  TABLE_COLUMNS(OrbEffectConfig, Id, CD, Name, Type, CalType, SourceAttr, Priority, TargetType,
                RunType, TargetAttr, ExpertRise, LevelRise, Des);
};

class OrbEffectConfigCategory : public Table<OrbEffectConfigCategory, OrbEffectConfig> {};

// One of the ten divine parts that every skill has.
struct SkillDivineConfig {
  int Id{};
  std::string Name{};
  int ItemId{};
  int SkillAttrId{};  // what it raises: 1 percent, 2 AttrIncrea, 3 FinalIncrea
  int SkillAttrValue{};
  TABLE_COLUMNS(SkillDivineConfig, Id, Name, ItemId, SkillAttrId, SkillAttrValue);
};

class SkillDivineConfigCategory : public Table<SkillDivineConfigCategory, SkillDivineConfig> {
 public:
  static constexpr int kMaxPartLevel = 4;

  // None above the highest part level.
  const SkillDivineConfig* GetConfig(int id, std::int64_t level) const;
};

// What a skill gains once all its divine parts have a level.
struct SkillDivineAttrConfig {
  int Id{};
  int SkillId{};
  std::string Name{};
  std::string Desc{};
  int DamageType{};  // 1 repeated hits, 2 rising with distance, 3 rejection
  int Param{};       // per divine level
  int ParamRate{};
  int PercentRate{};  // divides the parts' amounts in the myth mode
  int LevelRequire{};
  TABLE_COLUMNS(SkillDivineAttrConfig, Id, SkillId, Name, Desc, DamageType, Param, ParamRate,
                PercentRate, LevelRequire);
};

class SkillDivineAttrConfigCategory
    : public Table<SkillDivineAttrConfigCategory, SkillDivineAttrConfig> {
 public:
  const SkillDivineAttrConfig* GetBySkillId(int skillId) const;
};

// An exclusive item's chance to make a skill strike twice.
struct SkillDoubleHitConfig {
  int Id{};
  int SkillId{};
  int Rate{};
  std::string Name{};
  std::string Des{};
  TABLE_COLUMNS(SkillDoubleHitConfig, Id, SkillId, Rate, Name, Des);
};

class SkillDoubleHitConfigCategory
    : public Table<SkillDoubleHitConfigCategory, SkillDoubleHitConfig> {
 public:
  // Defined in items/.
  static const SkillDoubleHitConfig& RandomConfig();
};

}  // namespace idle
