#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/Table.h"

namespace idle {

// One step of an achievement chain; the steps of a chain have consecutive ids.
struct AchievementConfig {
  int Id{};
  std::string Name{};
  int Type{};  // an AchievementSourceType
  std::int64_t Condition{};
  int RewardType{};  // an AchievementRewardType
  int AttrId{};
  int AttrValue{};
  std::string Memo{};  // {0} is Condition
  TABLE_COLUMNS(AchievementConfig, Id, Name, Type, Condition, RewardType, AttrId, AttrValue, Memo);
};

class AchievementConfigCategory : public Table<AchievementConfigCategory, AchievementConfig> {
 public:
  // The following step of the same chain, if there is one.
  const AchievementConfig* GetNext(const AchievementConfig& oldConfig) const;
};

// One guide task. The player works through them by id, from 1.
struct TaskConfig {
  int Id{};
  int Type{};  // a TaskType
  std::int64_t Condition{};
  std::int64_t RewardGold{};
  std::int64_t RewardExp{};
  std::vector<int> RewardIdList{};
  std::vector<int> RewardTypeList{};
  std::vector<int> QuanlityList{};  // counts, not qualities
  std::string Memo{};
  int Sort{};
  TABLE_COLUMNS(TaskConfig, Id, Type, Condition, RewardGold, RewardExp, RewardIdList,
                RewardTypeList, QuanlityList, Memo, Sort);
};

class TaskConfigCategory : public Table<TaskConfigCategory, TaskConfig> {
 public:
  const TaskConfig* GetById(int taskId) const;
};

}  // namespace idle
