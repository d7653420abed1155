// The guide tasks.

#include "config/tables/growth/GoalTables.h"
#include "game/GameProcessor.h"
#include "playthrough/PlayHour.h"
#include "playthrough/errands/Errands.h"
#include "profile/User.h"

namespace idle {
namespace {

// The other tasks are met by playing on.
void VisitSettingsIfAsked(PlayHour& hour) {
  const TaskConfig* task = TaskConfigCategory::Instance().GetById(Player().TaskId);
  // A task that is already logged needs no visit and is left to the loop in FollowTheGuide.
  if (!task || ValueOr(Player().TaskLog, task->Id)) return;
  const TaskType type{task->Type};
  if (type != TaskType::Recovery && type != TaskType::BindAccount) return;
  hour.Tap("Btn_Setting");
  if (type == TaskType::Recovery) hour.Tap("btn_Done");
  hour.CloseDialogs();
}

void FollowTheGuide(PlayHour& hour) {
  User& user = Player();
  // The visit comes first, so that a task it fulfils can be handed in by the loop below.
  VisitSettingsIfAsked(hour);
  while (ValueOr(user.TaskLog, user.TaskId)) {
    const int task = user.TaskId;
    hour.GoTo(Page::Battle);
    hour.Tap("Btn_Task");
    // An unchanged task id means that the tap achieved nothing, and without this exit the loop
    // would repeat forever.
    if (user.TaskId == task) return;
    hour.Used("guide task");
  }
}

}  // namespace

Errands GuideErrands() { return {{FollowTheGuide, {"guide task"}}}; }

}  // namespace idle
