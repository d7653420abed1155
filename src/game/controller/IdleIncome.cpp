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

}  // namespace

IdleIncome IdleIncomeOf(const User& user, std::int64_t seconds) {
  const std::int64_t steps = seconds / kStepSeconds;
  return {Income(user, AttributeEnum::SecondExp, steps),
          Income(user, AttributeEnum::SecondGold, steps)};
}

void PayIdleIncome(User& user) {
  const auto now = TimeHelper::ClientNowSeconds();
  if (user.SecondExpTick <= 0) user.SecondExpTick = now;
  const auto steps =
      std::min(now - user.SecondExpTick, ConfigHelper::MaxOfflineTime) / kStepSeconds;
  if (steps <= 0) return;
  user.SecondExpTick += steps * kStepSeconds;

  const auto [exp, gold] = IdleIncomeOf(user, steps * kStepSeconds);
  if (exp <= 0 && gold <= 0) return;
  user.AddExpAndGold(exp, gold);
  GlobalBus().Raise(BattleMsgEvent{.Message = BattleMsgHelper::BuildSecondExpMessage(exp, gold)});
}

}  // namespace idle
