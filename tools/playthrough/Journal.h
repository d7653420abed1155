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
  void Print(std::ostream& out) const;

 private:
  OrderedMap<std::string, Moment> milestones_;
};

}  // namespace idle
