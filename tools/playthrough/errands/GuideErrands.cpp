// The guide tasks.

#include "config/tables/growth/GoalTables.h"
#include "game/GameProcessor.h"
#include "playthrough/Session.h"
#include "playthrough/errands/Errands.h"
#include "profile/User.h"

namespace idle {
namespace {

// The other tasks are met by playing on.
void VisitSettingsIfAsked(Session& session) {
  const TaskConfig* task = TaskConfigCategory::Instance().GetById(Player().TaskId);
  if (!task || ValueOr(Player().TaskLog, task->Id)) return;
  const TaskType type{task->Type};
  if (type != TaskType::Recovery && type != TaskType::BindAccount) return;
  session.Tap("Btn_Setting");
  if (type == TaskType::Recovery) session.Tap("btn_Done");
  session.CloseDialogs();
}

void FollowTheGuide(Session& session) {
  User& user = Player();
  VisitSettingsIfAsked(session);
  while (ValueOr(user.TaskLog, user.TaskId)) {
    const int task = user.TaskId;
    session.GoTo(Page::Battle);
    session.Tap("Btn_Task");
    if (user.TaskId == task) return;
    session.Used("guide task");
  }
}

}  // namespace

Errands GuideErrands() { return {{FollowTheGuide, {"guide task"}}}; }

}  // namespace idle
