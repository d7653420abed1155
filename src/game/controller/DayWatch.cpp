#include "game/controller/DayWatch.h"

#include "battle/ABattleRule.h"
#include "core/TimeHelper.h"
#include "core/events/ShellEvents.h"
#include "game/GameProcessor.h"
#include "game/offline/DailyReset.h"

namespace idle {
namespace {

// A run begins at the tap on its start, which opens its attempt, and its screen loads its battle
// a moment later.
bool AModeIsRunning() {
  const auto& rule = Game().BattleRule;
  return Game().HasDelayedActions() || (rule && rule->ruleType() != RuleType::Normal);
}

}  // namespace

void DayWatch::Update(User& user) {
  const std::int64_t now = TimeHelper::ClientNowSeconds();
  // The start of a run has settled its own day.
  if (latestTurn_ == 0) latestTurn_ = now;
  if (!TimeHelper::IsLaterDay(latestTurn_) || AModeIsRunning()) return;
  latestTurn_ = now;
  TurnDayIfDue(user);
  GlobalBus().Raise(DayTurnedEvent{});
}

}  // namespace idle
