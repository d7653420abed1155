#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/Table.h"

namespace idle {

class Monster;
enum class RuleType;
struct MapConfig;

// The factors that a monster's quality (the id) puts on its strength and its rewards.
struct QualityConfig {
  int Id{};
  std::string MonsterTitle{};
  double AttrRate{};
  double DefRate{};
  double HpRate{};
  int GoldRate{};
  int ExpRate{};
  int DropRate{};
  int QualityRate{};
  int CountRate{};
  TABLE_COLUMNS(QualityConfig, Id, MonsterTitle, AttrRate, DefRate, HpRate, GoldRate, ExpRate,
                DropRate, QualityRate, CountRate);
};

class QualityConfigCategory : public Table<QualityConfigCategory, QualityConfig> {};

// The monster of a map. Its text stats are in big-number notation.
struct MonsterBase {
  int Id{};
  int MapId{};
  int Layer{};  // above 2 it takes its skills from a PlayerModel
  std::string Name{};
  std::string Attr{};
  std::string Def{};
  std::string HP{};
  std::string Strong{};
  std::string Parry{};
  std::string DamageMul{};
  int DamageIncrea{};
  int DamageResist{};
  int CritRate{};
  int CritDamage{};
  int Speed{};
  int Miss{};
  int Accuracy{};
  double Protect{};
  std::int64_t Exp{};
  std::int64_t Gold{};
  TABLE_COLUMNS(MonsterBase, Id, MapId, Layer, Name, Attr, Def, HP, Strong, Parry, DamageMul,
                DamageIncrea, DamageResist, CritRate, CritDamage, Speed, Miss, Accuracy, Protect,
                Exp, Gold);
};

class MonsterBaseCategory : public Table<MonsterBaseCategory, MonsterBase, &MonsterBase::MapId> {
 public:
  // Throws if the map has no monster.
  const MonsterBase& GetByMapId(int MapId) const;

  // Defined in battle/.
  std::unique_ptr<Monster> BuildMonster(const MapConfig& mapConfig, int quality, int rate,
                                        int modelId, RuleType ruleType) const;
};

// The boss of a map. Its text stats are in big-number notation.
struct BossConfig {
  int Id{};
  int MapId{};
  int Layer{};  // its layer in the boss family
  std::string Name{};
  std::string PhyAttr{};
  std::string Def{};
  std::string HP{};
  std::string Strong{};
  std::string Parry{};
  std::string DamageMul{};
  int DamageIncrea{};
  int DamageResist{};
  int CritRate{};
  int CritDamage{};
  int Speed{};
  int Miss{};
  int Accuracy{};
  double Protect{};
  std::int64_t Exp{};
  std::int64_t Gold{};
  std::vector<int> DropIdList{};
  std::vector<int> DropRateList{};
  int ModelType{};  // up to layer 2: 0 takes a template's skills, others have none
  TABLE_COLUMNS(BossConfig, Id, MapId, Layer, Name, PhyAttr, Def, HP, Strong, Parry, DamageMul,
                DamageIncrea, DamageResist, CritRate, CritDamage, Speed, Miss, Accuracy, Protect,
                Exp, Gold, DropIdList, DropRateList, ModelType);
};

class BossConfigCategory : public Table<BossConfigCategory, BossConfig> {};

// The factors that a mode puts on top of a map's monsters.
struct MonsterModelConfig {
  int Id{};
  std::string Name{};
  double AttrRate{};
  double HpRate{};
  double DefRate{};
  double DropRate{};
  double RewardRate{};
  double CountRate{};
  std::vector<int> SkillList{};
  std::string Desc{};
  std::vector<int> AttrList{};
  std::vector<std::int64_t> AttrValueList{};
  TABLE_COLUMNS(MonsterModelConfig, Id, Name, AttrRate, HpRate, DefRate, DropRate, RewardRate,
                CountRate, SkillList, Desc, AttrList, AttrValueList);
};

class MonsterModelConfigCategory : public Table<MonsterModelConfigCategory, MonsterModelConfig> {};

// A treasure monster, which takes one damage from every hit.
struct MonsterSpecialConfig {
  int Id{};
  int MapLevel{};
  std::string Name{};
  std::int64_t Attr{};
  std::int64_t Def{};
  std::int64_t HP{};
  std::vector<int> DropIdList{};
  std::vector<int> DropRateList{};
  int BuildRate{};  // its rarity in the dark hall
  TABLE_COLUMNS(MonsterSpecialConfig, Id, MapLevel, Name, Attr, Def, HP, DropIdList, DropRateList,
                BuildRate);
};

class MonsterSpecialConfigCategory
    : public Table<MonsterSpecialConfigCategory, MonsterSpecialConfig> {};

// A set of skills for the enemies of one quality on a range of maps.
struct PlayerModel {
  int Id{};
  std::string Name{};
  int StartMapId{};  // 0 marks the templates of early bosses
  int EndMapId{};
  int Quality{};
  std::vector<int> AttrList{};
  std::vector<std::int64_t> AttrValueList{};
  std::vector<int> SkillList{};
  int Rune{};  // how many of each rune its skills get, and likewise suits
  int Suit{};
  std::string Desc{};
  TABLE_COLUMNS(PlayerModel, Id, Name, StartMapId, EndMapId, Quality, AttrList, AttrValueList,
                SkillList, Rune, Suit, Desc);
};

class PlayerModelCategory : public Table<PlayerModelCategory, PlayerModel> {};

// The look, share of strength (in percent) and skills of a summon.
struct ValetModelConfig {
  int Id{};
  int FromSkillId{};
  std::string Name{};
  int ModelType{};
  int SpeedRate{};
  int HpRate{};
  int AttrRate{};
  int DefRate{};
  int RestorePercent{};
  int AdvanceRate{};
  std::vector<int> SkillList{};
  std::string Desc{};
  std::vector<int> AttrList{};
  std::vector<std::int64_t> AttrValueList{};
  TABLE_COLUMNS(ValetModelConfig, Id, FromSkillId, Name, ModelType, SpeedRate, HpRate, AttrRate,
                DefRate, RestorePercent, AdvanceRate, SkillList, Desc, AttrList, AttrValueList);
};

class ValetModelConfigCategory : public Table<ValetModelConfigCategory, ValetModelConfig> {
 public:
  const ValetModelConfig* GetByFromSkillId(int skillId) const;
};

}  // namespace idle
