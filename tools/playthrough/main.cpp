// Plays a new game without a display, an hour a day, and tells when each milestone fell.

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "headless/FakeServices.h"
#include "options/CommandLine.h"
#include "playthrough/Milestones.h"
#include "playthrough/Playthrough.h"
#include "playthrough/random/Checks.h"
#include "playthrough/random/RandomTaps.h"

namespace idle {
namespace {

// Settings of a normal playthrough, filled from the command line. The values here apply when an
// option is left out; an empty dataDir or csvPath means that nothing is kept or written.
struct Options {
  int days = 1;
  std::uint64_t seed = 1;
  std::string dataDir;
  std::string csvPath;
  bool check = false;
};

// A zone that the system does not know would fail each game as it starts, as if the game were at
// fault.
const CLI::Validator kKnownZone(
    [](const std::string& input) -> std::string {
      // CLI11 takes an empty string as acceptance and any other text as the error to show.
      if (ManualClock::KnowsZone(input)) return {};
      return input + " is no time zone that this system knows, such as Europe/London";
    },
    "ZONE");

// Returns whether all were met.
bool ReportTargets(const Playthrough& game) {
  const std::vector<Target> targets = JudgeTargets(game.Milestones(), game.Days());
  const auto met = std::ranges::count(targets, true, &Target::met);
  std::cout << fmt::format("\nTargets: {} of {} met\n", met, targets.size());
  for (const Target& target : targets) {
    // Play has just printed the milestones, so a met one needs no second mention. With one met
    // milestone, one other target met and one missed, the heading says 2 of 3 and two lines
    // follow.
    if (target.met && target.isMilestone) continue;
    std::cout << fmt::format("  {} {}: {}\n", target.met ? "met" : "MISSED", target.aim,
                             target.figure);
  }
  // An empty list of targets counts as met, 0 of 0.
  return met == std::ssize(targets);
}

// Copies over what an earlier day left, so the folder holds the latest state of each file. A
// failed copy throws and ends the run.
void KeepTheSave(Playthrough& game, const std::string& folder) {
  using std::filesystem::copy_options;
  std::filesystem::create_directories(folder);
  std::filesystem::copy(game.DataFolder(), folder,
                        copy_options::recursive | copy_options::overwrite_existing);
}

int Play(const Options& options) {
  std::ofstream csv;
  if (!options.csvPath.empty()) {
    // Refused before the days are played, in words that name the option.
    csv.open(options.csvPath);
    if (!csv.is_open()) {
      throw std::runtime_error(
          fmt::format("--csv: {} cannot be written: {}", options.csvPath, std::strerror(errno)));
    }
    csv.exceptions(std::ios::failbit);
    csv << Standing::CsvHeader() << '\n';
  }
  Playthrough game(options.seed);
  for (int day = 1; day <= options.days; ++day) {
    const Standing& standing = game.PlayDay();
    // std::endl flushes, so a finished day can be seen while the next is still being played.
    std::cout << standing.Text() << std::endl;
    if (csv.is_open()) csv << standing.CsvRow() << std::endl;
    // Done after each day, so that a fault on a later one still leaves the save of the last day
    // finished.
    if (!options.dataDir.empty()) KeepTheSave(game, options.dataDir);
  }
  const Checks::ReadBacks& readBacks = Checks::SavesReadBack();
  // The time goes apart from the game, which must print the same on every machine.
  std::cout << fmt::format("\n{} saves read back\n", readBacks.count);
  std::cerr << fmt::format("Reading the saves back took {:.1f} s\n", readBacks.seconds);
  std::cout << "\nMilestones\n";
  game.Milestones().Print(std::cout);
  // ReportTargets stands first so that its report is printed even without --check; the other way
  // round, the short circuit would skip it. A missed target gives 0 by itself and 1 with --check.
  return ReportTargets(game) || !options.check ? 0 : 1;
}

}  // namespace
}  // namespace idle

// The try block spans the whole function, so exceptions from setting up, parsing and playing all
// reach the handler below, which prints one line and returns 1.
int main(int argc, char** argv) try {
  idle::Options options;
  CLI::App app("Plays a new game without a display, an hour a day.");
  CLI::Option* days =
      app.add_option("--days", options.days, "How many days to play")->check(idle::kCount);
  app.add_option("--seed", options.seed, "The seed of the game's luck");
  CLI::Option* dataDir = app.add_option("--data-dir", options.dataDir,
                                        "Keep the saved game in this new or empty folder")
                             ->check(idle::kNewOrEmptyFolder);
  CLI::Option* csv =
      app.add_option("--csv", options.csvPath, "Write each day's figures to this file");
  CLI::Option* check = app.add_flag("--check", options.check,
                                    "Also fail when a target of the game's pace is missed");
  idle::RandomTapOptions random;
  // The random taps play games of their own, which keep no save, and judge no pace.
  CLI::Option* taps =
      app.add_option("--random-taps", random.taps,
                     fmt::format("Instead, work this many controls at random, {} to a game unless "
                                 "--taps-per-game says otherwise; each game starts anew and keeps "
                                 "no save",
                                 idle::RandomTapOptions::kTapsPerGame))
          ->check(idle::kCount)
          ->excludes(days)
          ->excludes(dataDir)
          ->excludes(csv)
          ->excludes(check);
  // needs(taps) makes the parser refuse this option without --random-taps, as a normal playthrough
  // never reads it.
  app.add_option("--taps-per-game", random.tapsPerGame,
                 "How many of the random taps one game gets before the next begins")
      ->check(idle::kCount)
      ->needs(taps)
      ->capture_default_str();
  app.add_option("--zone", random.zone,
                 "Play the random taps in this time zone of the system (America/New_York), each "
                 "game from shortly before its clocks change, not at China's time")
      ->check(idle::kKnownZone)
      ->needs(taps);
  app.add_flag("--list-unworked", random.listUnworked, "Name the controls that those never reach")
      ->needs(taps);
  // A value here is the exit code to leave with at once.
  if (const auto stop = idle::ParseCommandLine(app, argc, argv)) return *stop;
  // Copied only now because options.seed holds its default until the command line is parsed. Both
  // ways of playing share --seed.
  random.seed = options.seed;
  // The option converts to true when it was given on the command line.
  if (*taps) return idle::TapAtRandom(random, std::cout) ? 0 : 1;
  return idle::Play(options);
} catch (const std::exception& error) {
  std::cerr << "playthrough: " << error.what() << '\n';
  return 1;
}
