#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "core/OrderedMap.h"

namespace idle {

// A moment of a playthrough: the day, counted from 1, and the seconds played on it.
struct Moment {
  int day = 1;
  double seconds = 0;

  std::string Text() const;
};

// The milestones of a playthrough, each with the moment at which it first fell.
class Journal {
 public:
  void Note(std::string_view milestone, Moment now);
  std::optional<Moment> When(std::string_view milestone) const;
  // Notes that the player has found something to do.
  void NoteActivity(Moment now);
  // The longest that the first day went without.
  double LongestLullSeconds() const { return longestLull_; }
  void Print(std::ostream& out) const;

 private:
  OrderedMap<std::string, Moment> milestones_;
  double lastActivity_ = 0;
  double longestLull_ = 0;
};

}  // namespace idle
