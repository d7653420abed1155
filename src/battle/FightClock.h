#pragma once

#include <cstdint>

#include "engine/Engine.h"

namespace idle {

// The clock of every timer inside a run: a wave's countdown, a clone's life, an orb's last use. It
// reads the run's own time, the steady time of the frames, which only the frames move and so runs
// at the speed of real time whatever the player does to the wall clock. The game's clock is no
// clock for a fight: it follows the wall clock ahead as time away, so an hour moved forward would
// end every countdown at once. The rounds of a mode (ABattleRule) add up the same frames.
namespace FightClock {

// The run's time now.
SteadyTime Now();
// The whole seconds that the run has gone on since `since`.
std::int64_t WholeSecondsSince(SteadyTime since);

}  // namespace FightClock
}  // namespace idle
