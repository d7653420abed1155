/*
 * Measures time from the clock reading taken at construction, and passes each used operation to
 * Reached before the journal notes the activity.
 */
#include "playthrough/Session.h"

#include "headless/HeadlessGame.h"

namespace idle {

Session::Session(HeadlessGame& game, Journal& journal, int day)
    : Hands(game),
      journal_(journal),
      day_(day),
      startMilliseconds_(game.Clock().UnixMilliseconds()) {}

Moment Session::Now() const {
  // The cast precedes the division, so 90,500 ms gives 90.5.
  return {day_, static_cast<double>(game_.Clock().UnixMilliseconds() - startMilliseconds_) / 1000};
}

void Session::Used(std::string_view operation) {
  Reached(UseOf(operation));
  journal_.NoteActivity(Now());
}

bool Session::HasUsed(std::string_view operation) const { return HasReached(UseOf(operation)); }

}  // namespace idle
