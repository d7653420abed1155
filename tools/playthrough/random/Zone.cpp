#include "playthrough/random/Zone.h"

#include <fmt/format.h>

#include <chrono>

#include "headless/HeadlessGame.h"
#include "playthrough/random/Dice.h"

namespace idle {
namespace {

namespace chrono = std::chrono;

// The clocks change on the hour, at most twice a year.
constexpr chrono::hours kSearchStep{1};
constexpr chrono::days kSearchedDays{366};
constexpr double kMostSecondsBeforeTheChange = 2 * 3600;

}  // namespace

std::optional<std::string> PutInTheZoneOfTheRound(HeadlessGame& game, Dice& dice,
                                                  const std::string& zone) {
  if (zone.empty()) return std::nullopt;
  ManualClock& clock = game.Clock();
  clock.SetZone(zone);
  const chrono::sys_seconds now(chrono::floor<chrono::seconds>(clock.Now().time_since_epoch()));
  const int offsetNow = clock.UtcOffsetSecondsAt(now);
  for (auto at = chrono::ceil<chrono::hours>(now); at < now + kSearchedDays; at += kSearchStep) {
    if (clock.UtcOffsetSecondsAt(at) == offsetNow) continue;
    const double before = dice.NextDouble() * kMostSecondsBeforeTheChange;
    clock.Move(static_cast<double>((at - now).count()) - before);
    return fmt::format("play in {}, {:.0f} s before its clocks change", zone, before);
  }
  return fmt::format("play in {}", zone);
}

}  // namespace idle
