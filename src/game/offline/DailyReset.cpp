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

// Each part of the date counts on its own, so a player whose clock once ran far ahead does not have
// to wait for that date to come.
bool IsDue(const DateTime& last, const DateTime& now) {
  return last.Day < now.Day || last.Month < now.Month || last.Year < now.Year;
}

}  // namespace

void ResetDayIfDue(User& user) {
  if (!IsDue(DateTime::FromTicks(user.DataDate), TimeHelper::LocalNow())) return;
  user.DefendData.Refresh();
  user.HeroPhatomData.Refresh();
  user.PillTime.Check(user.Cycle.Data);
  user.RedRefreshCount.Data = 0;
  user.BabelCount.Data = BabelAttempts(user.BabelData.Data);
  user.DataDate = TimeHelper::NowTicks();
}

}  // namespace idle
