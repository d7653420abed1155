/*
 * Steps along achievement chains by id and looks up guide tasks.
 */
#include "config/tables/growth/GoalTables.h"

namespace idle {

const AchievementConfig* AchievementConfigCategory::GetNext(
    const AchievementConfig& oldConfig) const {
  const Row* next = TryGet(oldConfig.Id + 1);
  // The next id may already belong to another chain, so the type must match too.
  return next != nullptr && next->Type == oldConfig.Type ? next : nullptr;
}

const TaskConfig* TaskConfigCategory::GetById(int taskId) const { return TryGet(taskId); }

}  // namespace idle
