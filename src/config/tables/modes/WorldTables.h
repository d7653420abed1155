#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/Table.h"

namespace idle {

// A world map.
struct WorldConfig {
  int Id{};
  std::string MapName{};
  int Cycle{};  // rebirths needed
  TABLE_COLUMNS(WorldConfig, Id, MapName, Cycle);
};

class WorldConfigCategory : public Table<WorldConfigCategory, WorldConfig> {};

// A monster of a world map. A text stat is in big-number notation and is multiplied by its rise at
// every layer.
struct MonsterWorldConfig {
  int Id{};
  int MapId{};
  int Step{};  // 1 the lord; 2 to 5 those that it calls
  std::string MonsterName{};
  int LoseRate{};  // the most that one hit takes, in thousandths of its hit points
  int Speed{};
  std::string Attr{};
  double AttrRise{};
  std::string Def{};
  double DefRise{};
  std::string Hp{};
  double RiseHp{};
  std::string DamageMul{};
  double MulRise{};
  std::string Strong{};
  double StrongRise{};
  std::string Parray{};
  double ParrayRise{};
  int CritRate{};
  int CritDamage{};
  int CritRateResist{};
  int CritDamageResist{};
  int Accuracy{};
  double AccuracyRise{};
  int Miss{};
  double MissRise{};
  int Protect{};
  std::vector<int> SkillIdList{};
  std::vector<int> SkillLevelList{};
  TABLE_COLUMNS(MonsterWorldConfig, Id, MapId, Step, MonsterName, LoseRate, Speed, Attr, AttrRise,
                Def, DefRise, Hp, RiseHp, DamageMul, MulRise, Strong, StrongRise, Parray,
                ParrayRise, CritRate, CritDamage, CritRateResist, CritDamageResist, Accuracy,
                AccuracyRise, Miss, MissRise, Protect, SkillIdList, SkillLevelList);
};

class MonsterWorldConfigCategory : public Table<MonsterWorldConfigCategory, MonsterWorldConfig> {
 public:
  const MonsterWorldConfig* GetByMapIdAndStep(std::int64_t mapId, int step) const;
};

// An item that a world map may schedule.
struct WorldDropConfig {
  int Id{};
  int MapId{};  // 0 for every map
  int ItemId{};
  int Rate{};  // weight
  int StartLevel{};
  int EndLevel{};
  int RateLevel{};     // open every this many layers from StartLevel
  int ExcludeStart{};  // from here on, closed on the multiples of ExcludeLevel
  int ExcludeLevel{};
  TABLE_COLUMNS(WorldDropConfig, Id, MapId, ItemId, Rate, StartLevel, EndLevel, RateLevel,
                ExcludeStart, ExcludeLevel);
};

class WorldDropConfigCategory : public Table<WorldDropConfigCategory, WorldDropConfig> {
 public:
  // Schedules, defined in items/. -1 stands for no drop.
  std::vector<int> GetAllDropIdList(int mapId, int seed) const;
  static int RandomDropId(const std::vector<const WorldDropConfig*>& rows, int seed);
};

}  // namespace idle
