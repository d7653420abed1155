#pragma once

#include <span>
#include <string>
#include <string_view>

namespace idle {

class PlayHour;

// A dungeon mode as the scripted player visits it.
struct Outing {
  std::string_view mode;
  // Its tile on the mode list.
  std::string_view tile;
  // Fights from the mode list for at most so many seconds. True when a stage was won.
  bool (*play)(PlayHour&, double seconds);
  double seconds;
  // It is visited on one day in so many, and daily until its first win.
  int everyDays = 1;

  // The milestones.
  std::string Opened() const { return std::string(mode) + " opens"; }
  std::string Won() const { return std::string(mode) + " won"; }
};

// In the order of a day.
std::span<const Outing> AllOutings();

// Looks at the mode list for tiles that have appeared.
void NoteOpenModes(PlayHour& hour);
// Makes the outing if its tile has appeared and its day has come.
void GoOn(PlayHour& hour, const Outing& outing);

// Tries the first map not yet cleared, once. True when it fell.
bool PushOn(PlayHour& hour);
// Fights the last map cleared for its drops, once. False when there is none or no ticket.
bool Farm(PlayHour& hour);
// Decides between the tower and the dark hall for the time away.
void ChooseTheNight(PlayHour& hour);

}  // namespace idle
