/*
 * Keeps the first moment of each milestone and the longest gap between activities on day 1, and
 * prints the milestones.
 */
#include "playthrough/Journal.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <utility>

namespace idle {

std::string Moment::Text() const {
  // The fraction is cut off, not rounded: 754.9 s reads "day 1, 12:34".
  const auto whole = static_cast<int>(seconds);
  return day > 1 ? fmt::format("day {}", day)
                 : fmt::format("day 1, {}:{:02}", whole / 60, whole % 60);
}

void Journal::Note(std::string_view milestone, Moment now) {
  // try_emplace leaves an existing entry alone, so callers may report a milestone repeatedly.
  milestones_.try_emplace(std::string(milestone), now);
}

std::optional<Moment> Journal::When(std::string_view milestone) const {
  const auto found = milestones_.find(std::string(milestone));
  return found == milestones_.end() ? std::nullopt : std::optional(found->second);
}

void Journal::NoteActivity(Moment now) {
  if (now.day > 1) return;
  // The first gap counts from second 0.
  longestLull_ = std::max(longestLull_, now.seconds - std::exchange(lastActivity_, now.seconds));
}

void Journal::Print(std::ostream& out) const {
  for (const auto& [milestone, moment] : milestones_) {
    out << fmt::format("  {:<14}{}\n", moment.Text(), milestone);
  }
}

}  // namespace idle
