#include "game/controller/IdleIncome.h"

#include <algorithm>
#include <cmath>

#include "config/ConfigHelper.h"
#include "core/TimeHelper.h"
#include "core/events/BattleEvents.h"
#include "game/GameProcessor.h"
#include "items/BattleMsgHelper.h"
#include "profile/User.h"

namespace idle {
namespace {

constexpr std::int64_t kStepSeconds = 5;

double Income(const User& user, AttributeEnum perStep, std::int64_t steps) {
  return std::trunc(user.AttributeBonus.GetTotalAttrDouble(perStep)) * static_cast<double>(steps);
}

// At most a day of a gap is paid; a clock that reads before the tick pays nothing.
std::int64_t PaidSeconds(std::int64_t away) { return std::min(away, ConfigHelper::MaxOfflineTime); }

// The remainder below a step waits for the next payment, but a gap longer than a day is paid once:
// the rest of it is forfeit.
std::int64_t NextTick(std::int64_t tick, std::int64_t steps, std::int64_t now) {
  return now - tick > ConfigHelper::MaxOfflineTime ? now : tick + steps * kStepSeconds;
}

}  // namespace

IdleIncome IdleIncomeOf(const User& user, std::int64_t seconds) {
  const std::int64_t steps = seconds / kStepSeconds;
  return {Income(user, AttributeEnum::SecondExp, steps),
          Income(user, AttributeEnum::SecondGold, steps)};
}

void PayIdleIncome(User& user) {
  const auto now = TimeHelper::ClientNowSeconds();
  if (user.SecondExpTick <= 0) user.SecondExpTick = now;
  const auto steps = PaidSeconds(now - user.SecondExpTick) / kStepSeconds;
  if (steps <= 0) return;
  user.SecondExpTick = NextTick(user.SecondExpTick, steps, now);

  const auto [exp, gold] = IdleIncomeOf(user, steps * kStepSeconds);
  if (exp <= 0 && gold <= 0) return;
  user.AddExpAndGold(exp, gold);
  GlobalBus().Raise(BattleMsgEvent{.Message = BattleMsgHelper::BuildSecondExpMessage(exp, gold)});
}

}  // namespace idle
