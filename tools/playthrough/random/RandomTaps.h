#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace idle {

struct RandomTapOptions {
  // Long enough for the clock's jumps and the restarts to come up many times; six such games meet
  // each kind of player once.
  static constexpr std::int64_t kTapsPerGame = 5000;

  std::int64_t taps = 0;
  // At most, in one game; the taps left over go to the next.
  std::int64_t tapsPerGame = kTapsPerGame;
  // Of the first round; each further round takes the next number.
  std::uint64_t seed = 1;
  // A time zone of the system, where each round plays from shortly before its clocks change; empty
  // for China's time, which has no summer time.
  std::string zone;
  // Also name the controls that were never worked.
  bool listUnworked = false;
};

// Works the interface at random, in rounds that each start a game of their own and play up to
// `tapsPerGame` of the taps, and checks the game as it goes. A fault ends its round and is printed
// with the round's seed, which alone repeats it. Returns whether there was none.
bool TapAtRandom(const RandomTapOptions& options, std::ostream& out);

}  // namespace idle
