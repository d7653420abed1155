#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/Table.h"

namespace idle {

// A band of hero levels.
struct LevelConfig {
  int Id{};
  std::int64_t StartLevel{};
  std::int64_t EndLevel{};
  double Exp{};  // leaving level L takes Exp x GetLevelAttr(L) experience
  TABLE_COLUMNS(LevelConfig, Id, StartLevel, EndLevel, Exp);
};

class LevelConfigCategory : public Table<LevelConfigCategory, LevelConfig> {
 public:
  // Throws if no band holds the level.
  const LevelConfig& GetByLevel(std::int64_t level) const;

  // 1 + 2 + ... + level: the curve of base attributes, experience and strengthening.
  static std::int64_t GetLevelAttr(std::int64_t level);
  // Its inverse: the lowest level, up to `maxLevel`, whose sum reaches `oldLevel`.
  static std::int64_t ConvertLevel(std::int64_t oldLevel, std::int64_t maxLevel);
};

// The whole bonus of a rebirth track at one rebirth count.
struct CycleConfig {
  int Id{};
  int Type{};  // track: (Cycle - 1) / 10
  int Cycle{};
  std::vector<int> AttrIdList{};
  std::vector<std::int64_t> AttrValueList{};
  TABLE_COLUMNS(CycleConfig, Id, Type, Cycle, AttrIdList, AttrValueList);
};

class CycleConfigCategory : public Table<CycleConfigCategory, CycleConfig> {
 public:
  const CycleConfig* GetByCycle(std::int64_t type, std::int64_t cycle) const;
};

// Shipped with the other tables; no rule reads it.
struct GameAttribute {
  int Id{};
  int Type{};
  float PowerCoef{};
  std::string Name{};
  TABLE_COLUMNS(GameAttribute, Id, Type, PowerCoef, Name);
};

class GameAttributeCategory : public Table<GameAttributeCategory, GameAttribute> {};

}  // namespace idle
