#pragma once

#include <cstdint>
#include <vector>

#include "headless/HeadlessGame.h"
#include "playthrough/Journal.h"
#include "playthrough/Standing.h"

namespace idle {

// A new game, played for an hour a day and left alone for the rest.
class Playthrough {
 public:
  explicit Playthrough(std::uint64_t seed);

  // Plays the next day's hour and quits. Throws on a logged error, a number that is not finite, or
  // a save that the start-up would not read back as it was written: the quit save, and the save at
  // the end of every mode.
  const Standing& PlayDay();

  const Journal& Milestones() const { return journal_; }
  const std::vector<Standing>& Days() const { return days_; }
  // Where the game is saved.
  std::string DataFolder() { return game_.Files().DataFolder(); }

 private:
  HeadlessGame game_;
  Journal journal_;
  std::vector<Standing> days_;
};

}  // namespace idle
