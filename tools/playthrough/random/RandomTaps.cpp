/*
 * Splits a number of taps into rounds, plays them one after another and sums them up in a closing
 * report. One tally runs through all the rounds, so its counts and sets of controls grow from
 * round to round. Each round has a trail of its own, and an exception from it becomes a printed
 * fault and a false result.
 */
#include "playthrough/random/RandomTaps.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ostream>

#include "playthrough/random/Round.h"

namespace idle {
namespace {

// The command line that plays the round again, alone.
std::string RepeatWith(std::uint64_t seed, std::int64_t taps, const std::string& zone) {
  std::string line = fmt::format("--random-taps {} --seed {}", taps, seed);
  // A cap below the taps would split the repeat: 8000 taps at the default cap of 5000 would become
  // 5000 and 3000 on two seeds.
  if (taps > RandomTapOptions::kTapsPerGame) line += fmt::format(" --taps-per-game {}", taps);
  if (!zone.empty()) line += " --zone " + zone;
  return line;
}

bool PlayRound(std::uint64_t seed, std::int64_t taps, const std::string& zone, Tally& tally,
               std::ostream& out) {
  // Stands outside the try block, so that its steps outlive the round and the handler can still
  // print them.
  Trail trail(RepeatWith(seed, taps, zone));
  try {
    Round(seed, zone, trail, tally).Play(taps);
    return true;
  } catch (const std::exception& fault) {
    out << "FAULT: " << fault.what() << '\n' << trail.Text() << std::endl;
    return false;
  }
}

void ListUnworked(const Tally& tally, std::ostream& out) {
  for (const std::string& control : tally.existing) {
    // A control that was tapped without any effect is listed too, since only a change puts it
    // among the worked.
    if (!tally.worked.contains(control)) out << "never worked: " << control << '\n';
  }
}

}  // namespace

bool TapAtRandom(const RandomTapOptions& options, std::ostream& out) {
  const auto start = std::chrono::steady_clock::now();
  Tally tally;
  int faults = 0;
  std::uint64_t seed = options.seed;
  for (std::int64_t left = options.taps; left > 0; left -= options.tapsPerGame) {
    // A fault does not stop the loop: 12000 taps at 5000 a game give rounds of 5000, 5000 and 2000
    // on consecutive seeds.
    if (!PlayRound(seed++, std::min(left, options.tapsPerGame), options.zone, tally, out)) ++faults;
    out << fmt::format("{} taps, {} controls", tally.taps, tally.worked.size()) << std::endl;
  }

  if (options.listUnworked) ListUnworked(tally, out);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  const double changing = 100.0 * static_cast<double>(tally.changing) /
                          static_cast<double>(std::max<std::int64_t>(tally.taps, 1));
  out << fmt::format(
      "{} taps in {} rounds, of which {} ({:.1f} %) changed the screen or the save, worked {} of "
      "{}\n"
      "controls (the rows of a list count as one).\n"
      "{} frames, {} clock jumps, {} restarts, {} saves read back. {} faults, in {:.0f} s.\n",
      tally.taps, seed - options.seed, tally.changing, changing, tally.worked.size(),
      tally.existing.size(), tally.frames, tally.clockJumps, tally.restarts, tally.saves, faults,
      took.count());
  return faults == 0;
}

}  // namespace idle
