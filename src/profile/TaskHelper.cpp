/*
 * Compares a reported deed with the current guide task, records the task as finished when the
 * condition suffices, and announces the change.
 */
#include "profile/TaskHelper.h"

#include "config/tables/growth/GoalTables.h"
#include "core/events/ShellEvents.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle::TaskHelper {

void CheckTask(TaskType type, std::int64_t condition) {
  User& user = Player();
  const TaskConfig* task = TaskConfigCategory::Instance().GetById(user.TaskId);
  if (task == nullptr || TaskType{task->Type} != type) return;
  if (condition >= task->Condition) user.TaskLog[user.TaskId] = true;
  // Raised for a matching type even when the condition falls short.
  GlobalBus().Raise(TaskChangeEvent{});
}

}  // namespace idle::TaskHelper
