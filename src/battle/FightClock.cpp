/*
 * Measures run time on the engine's steady clock and rounds spans down, so 2.9 seconds count as 2.
 */
#include "battle/FightClock.h"

#include <chrono>

namespace idle::FightClock {

SteadyTime Now() { return Engine::Get().SteadyNow(); }

std::int64_t WholeSecondsSince(SteadyTime since) {
  return std::chrono::floor<std::chrono::seconds>(Now() - since).count();
}

}  // namespace idle::FightClock
