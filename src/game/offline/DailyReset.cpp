#include "game/offline/DailyReset.h"

#include <cstdint>

#include "config/ConfigHelper.h"
#include "core/TimeHelper.h"
#include "profile/User.h"

namespace idle {
namespace {

struct BabelAllowance {
  std::int64_t belowProgress;
  int attempts;
};
constexpr BabelAllowance kBabelAllowances[] = {{10'000, 500}, {20'000, 400}};

int BabelAttempts(std::int64_t progress) {
  for (const auto& allowance : kBabelAllowances) {
    if (progress < allowance.belowProgress) return allowance.attempts;
  }
  return ConfigHelper::BabelCount;
}

// A save of an earlier release kept the last reset as a local date and time only. Read in the time
// zone of the first start after the update, it gives that start the date the earlier release saw.
void AdoptEarlierReset(User& user) {
  if (user.LastResetTime > 0 || user.DataDate <= 0) return;
  user.LastResetTime = TimeHelper::SecondsOfLocalTicks(user.DataDate);
}

}  // namespace

void ResetDayIfDue(User& user) {
  AdoptEarlierReset(user);
  if (!TimeHelper::IsLaterDay(user.LastResetTime)) return;
  user.DefendData.Refresh();
  user.HeroPhatomData.Refresh();
  user.PillTime.Check(user.Cycle.Data);
  user.RedRefreshCount.Data = 0;
  user.BabelCount.Data = BabelAttempts(user.BabelData.Data);
  user.LastResetTime = TimeHelper::ClientNowSeconds();
  // Still kept, for an earlier release that reads this save.
  user.DataDate = TimeHelper::NowTicks();
}

void TurnDayIfDue(User& user) {
  ResetDayIfDue(user);
  user.MythData.Check();
  user.WeekData.Check();
}

}  // namespace idle
