#pragma once

#include <string>
#include <vector>

namespace idle {

class Journal;
class PlayHour;
struct Standing;

// Notes the milestones that can be read off the player.
void NoteMilestones(PlayHour& hour);

// One thing that the game's pace should hold to, with the measured figure.
struct Target {
  std::string aim;
  std::string figure;
  bool met;
  // Its figure is the day of a milestone, and so stands in that list too.
  bool isMilestone = true;
};

// The targets that the days played so far can decide.
std::vector<Target> JudgeTargets(const Journal& journal, const std::vector<Standing>& days);

}  // namespace idle
