#include "playthrough/random/Zone.h"

#include <fmt/format.h>

#include <chrono>

#include "headless/HeadlessGame.h"
#include "playthrough/random/Dice.h"

namespace idle {
namespace {

namespace chrono = std::chrono;

// No zone changes its clocks twice in an hour, so whole hours find the hour of a change, and
// halving it finds the second. Some change on the half hour of UTC, as Lord Howe's, Adelaide's and
// St John's.
constexpr chrono::hours kSearchStep{1};
constexpr chrono::days kSearchedDays{366};
constexpr double kMostSecondsBeforeTheChange = 2 * 3600;

// The first second after that instant, within a year, at which the offset of the clock's zone from
// UTC is no longer the one it has then.
std::optional<chrono::sys_seconds> NextChangeOfTheClocks(const IClock& clock,
                                                         chrono::sys_seconds from) {
  const int offset = clock.UtcOffsetSecondsAt(from);
  const auto changed = [&](chrono::sys_seconds at) {
    return clock.UtcOffsetSecondsAt(at) != offset;
  };
  for (auto unchanged = from; unchanged < from + kSearchedDays; unchanged += kSearchStep) {
    auto after = unchanged + kSearchStep;
    if (!changed(after)) continue;
    while (after - unchanged > chrono::seconds(1)) {
      const auto middle = unchanged + (after - unchanged) / 2;
      (changed(middle) ? after : unchanged) = middle;
    }
    return after;
  }
  return std::nullopt;
}

double SecondsOf(const ManualClock& clock) {
  return chrono::duration<double>(clock.Now().time_since_epoch()).count();
}

}  // namespace

double ZoneOfTheRound::SecondsBeforeTheChange(const ManualClock& clock) const {
  return change.value_or(0) - SecondsOf(clock);
}

std::string ZoneOfTheRound::WhenTheClocksChange(const ManualClock& clock) const {
  if (!change) {
    return fmt::format("the clocks do not change within the {} days searched",
                       kSearchedDays.count());
  }
  return fmt::format("play begins {:.0f} s before the clocks change",
                     SecondsBeforeTheChange(clock));
}

ZoneOfTheRound PutInTheZoneOfTheRound(HeadlessGame& game, Dice& dice, const std::string& zone,
                                      double secondsToPlay) {
  ManualClock& clock = game.Clock();
  clock.SetZone(zone);
  ZoneOfTheRound placed{.name = zone};
  if (const auto before = MoveShortlyBeforeTheClocksChange(clock, dice, secondsToPlay)) {
    placed.change = SecondsOf(clock) + secondsToPlay + *before;
  }
  return placed;
}

std::optional<double> MoveShortlyBeforeTheClocksChange(ManualClock& clock, Dice& dice,
                                                       double secondsToPlay) {
  const auto now = clock.Now().time_since_epoch();
  const auto change =
      NextChangeOfTheClocks(clock, chrono::sys_seconds(chrono::floor<chrono::seconds>(now)));
  if (!change) return std::nullopt;
  const double before = dice.NextDouble() * kMostSecondsBeforeTheChange;
  const chrono::duration<double> untilTheChange = change->time_since_epoch() - now;
  clock.Move(untilTheChange.count() - before - secondsToPlay);
  return before;
}

}  // namespace idle
