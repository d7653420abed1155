#pragma once

#include <string>

#include "config/Table.h"

namespace idle {

// A festival offer: festive tokens for an item, a limited number of times.
struct FestiveConfig {
  int Id{};
  int Step{};  // the tier that opens it, 1 to 5; 0 is always open
  int RequireCycle{};
  int Cost{};
  int Max{};
  std::string Title{};
  std::string TargetName{};
  int TargetType{};
  int TargetId{};
  int TargetCount{};
  TABLE_COLUMNS(FestiveConfig, Id, Step, RequireCycle, Cost, Max, Title, TargetName, TargetType,
                TargetId, TargetCount);
};

class FestiveConfigCategory : public Table<FestiveConfigCategory, FestiveConfig> {};

// An offer whose limit starts again every week.
struct FestiveWeekConfig {
  int Id{};
  int Cycle{};  // rebirths needed
  int Cost{};
  int Max{};
  std::string Title{};
  std::string TargetName{};
  int TargetType{};
  int TargetId{};
  int TargetCount{};
  TABLE_COLUMNS(FestiveWeekConfig, Id, Cycle, Cost, Max, Title, TargetName, TargetType, TargetId,
                TargetCount);
};

class FestiveWeekConfigCategory : public Table<FestiveWeekConfigCategory, FestiveWeekConfig> {};

// An offer of a new account's first week.
struct SevenDayConfig {
  int Id{};
  int Day{};  // the first day on which it shows
  int Cost{};
  int Max{};
  std::string Title{};
  std::string TargetName{};
  int TargetType{};
  int TargetId{};
  int TargetCount{};
  TABLE_COLUMNS(SevenDayConfig, Id, Day, Cost, Max, Title, TargetName, TargetType, TargetId,
                TargetCount);
};

class SevenDayConfigCategory : public Table<SevenDayConfigCategory, SevenDayConfig> {};

// Shipped with the other tables; no rule reads it.
struct RewardConfig {
  int Id{};
  int type{};
  int ItemId{};
  TABLE_COLUMNS(RewardConfig, Id, type, ItemId);
};

class RewardConfigCategory : public Table<RewardConfigCategory, RewardConfig> {};

}  // namespace idle
