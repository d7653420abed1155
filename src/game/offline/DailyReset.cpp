#include "game/offline/DailyReset.h"

#include <cstdint>
#include <tuple>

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

// Only a later date is a new day, so a clock set back begins none, nor does setting it right again.
bool IsDue(const DateTime& last, const DateTime& now) {
  return std::tie(now.Year, now.Month, now.Day) > std::tie(last.Year, last.Month, last.Day);
}

}  // namespace

void ResetDayIfDue(User& user) {
  user.DataDate =
      TimeHelper::BroughtBack(user.DataDate, TimeHelper::NowTicks(), TimeHelper::kTicksPerDay);
  if (!IsDue(DateTime::FromTicks(user.DataDate), TimeHelper::LocalNow())) return;
  user.DefendData.Refresh();
  user.HeroPhatomData.Refresh();
  user.PillTime.Check(user.Cycle.Data);
  user.RedRefreshCount.Data = 0;
  user.BabelCount.Data = BabelAttempts(user.BabelData.Data);
  user.DataDate = TimeHelper::NowTicks();
}

void TurnDayIfDue(User& user) {
  ResetDayIfDue(user);
  user.MythData.Check();
  user.WeekData.Check();
}

}  // namespace idle
