// The guide tasks and strengthening.

#include <fmt/format.h>

#include "game/GameProcessor.h"
#include "playthrough/Session.h"
#include "playthrough/errands/Errands.h"
#include "profile/User.h"

namespace idle {
namespace {

void ClaimTasks(Session& session) {
  User& user = Player();
  while (ValueOr(user.TaskLog, user.TaskId)) {
    const int task = user.TaskId;
    session.GoTo(Page::Battle);
    session.Tap("Btn_Task");
    if (user.TaskId == task) return;
    session.Used("guide task");
  }
}

}  // namespace

Errands GuideErrands() { return {{ClaimTasks, {"guide task"}}}; }

}  // namespace idle
