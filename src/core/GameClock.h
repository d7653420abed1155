#pragma once

#include <chrono>
#include <cstdint>

#include "engine/Engine.h"

namespace idle {

// The game's one clock. Every rule takes its time from it, through TimeHelper, and none reads the
// device's clock itself: an idle game pays for time, so a clock that the player sets back or ahead
// must neither pay twice nor lock what was stamped.
//
// A run's clock starts at the wall clock, and at the latest time an earlier run reached once the
// save is read, if that is later. From there it moves on with the steady time of the frames, and
// follows the wall clock only where that runs ahead of it: a jump ahead is time away. It never
// goes back, so a wall clock set back leaves it running at the speed of real time.
class GameClock {
 public:
  using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

  // The clock of the engine that runs now, which starts with it.
  static GameClock& Get();

  GameClock(WallTime wall, SteadyTime steady);

  // Reading.

  Instant Now();
  Instant Read(WallTime wall, SteadyTime steady);

  // Starting.

  // Moves the clock on to a time that an earlier run reached, if that is later. Gives how far the
  // wall clock reads before that time, or 0.
  std::chrono::milliseconds CatchUp(Instant reached);
  // Starts again from the wall clock, as a run that begins now: for a harness that sets the date
  // by hand. The game itself never calls it.
  void StartAnew();

 private:
  // A wall clock that falls this little behind is taken to run with the frames, so that two clocks
  // that tick alike never part by a rounding.
  static constexpr std::chrono::milliseconds kInStep{1000};

  void Anchor(Instant at, SteadyTime steady);

  Instant anchor_;
  SteadyTime anchorSteady_;
  Instant latest_;
};

}  // namespace idle
