/*
 * Computes game time as an anchor instant plus the steady time since it was set. A wall clock that
 * is ahead, or at most a second behind, moves the anchor; one further behind is ignored and steady
 * time carries on. Readings never fall below latest_, until StartAnew replaces the whole state.
 */
#include "core/GameClock.h"

#include <algorithm>
#include <optional>

namespace idle {
namespace {

namespace chrono = std::chrono;

struct RunClock {
  std::uint64_t run = 0;
  std::optional<GameClock> clock;
};

GameClock::Instant InstantOf(WallTime wall) {
  return GameClock::Instant(chrono::milliseconds(wall.time_since_epoch()));
}

}  // namespace

GameClock& GameClock::Get() {
  static RunClock current;
  const Engine& engine = Engine::Get();
  if (!current.clock || current.run != engine.RunNumber()) {
    current.clock.emplace(engine.Clock().Now(), engine.SteadyNow());
    current.run = engine.RunNumber();
  }
  return *current.clock;
}

GameClock::GameClock(WallTime wall, SteadyTime steady)
    : anchor_(InstantOf(wall)), anchorSteady_(steady), latest_(anchor_) {}

GameClock::Instant GameClock::Now() {
  const Engine& engine = Engine::Get();
  return Read(engine.Clock().Now(), engine.SteadyNow());
}

GameClock::Instant GameClock::Read(WallTime wallReading, SteadyTime steady) {
  const Instant wall = InstantOf(wallReading);
  const Instant running = anchor_ + chrono::floor<chrono::milliseconds>(steady - anchorSteady_);
  if (wall >= running - kInStep) {
    // A slight lag holds the clock instead of turning it back: with latest_ at 9990 ms and the
    // wall at 9500, it stays at 9990 until the wall passes that.
    Anchor(std::max(wall, latest_), steady);
  } else {
    latest_ = std::max(running, latest_);
  }
  return latest_;
}

chrono::milliseconds GameClock::CatchUp(Instant reached) {
  const Engine& engine = Engine::Get();
  const WallTime wall = engine.Clock().Now();
  if (reached > Read(wall, engine.SteadyNow())) Anchor(reached, engine.SteadyNow());
  // Measured from the wall clock, not from this one: a wall at 100 s and a reached time of 160 s
  // give 60 s.
  return std::max(reached - InstantOf(wall), chrono::milliseconds(0));
}

void GameClock::StartAnew() {
  const Engine& engine = Engine::Get();
  *this = GameClock(engine.Clock().Now(), engine.SteadyNow());
}

void GameClock::Anchor(Instant at, SteadyTime steady) {
  anchor_ = latest_ = at;
  anchorSteady_ = steady;
}

}  // namespace idle
