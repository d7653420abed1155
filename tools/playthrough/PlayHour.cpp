#include "playthrough/PlayHour.h"

#include "headless/HeadlessGame.h"

namespace idle {

PlayHour::PlayHour(HeadlessGame& game, Journal& journal, int day)
    : Hands(game),
      journal_(journal),
      day_(day),
      startMilliseconds_(game.Clock().UnixMilliseconds()) {}

Moment PlayHour::Now() const {
  return {day_, static_cast<double>(game_.Clock().UnixMilliseconds() - startMilliseconds_) / 1000};
}

void PlayHour::Used(std::string_view operation) {
  Reached(UseOf(operation));
  journal_.NoteActivity(Now());
}

bool PlayHour::HasUsed(std::string_view operation) const { return HasReached(UseOf(operation)); }

}  // namespace idle
