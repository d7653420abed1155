/*
 * Times the hour by the game's clock, from construction on, and enters milestones and activity in
 * the journal.
 */
#include "playthrough/PlayHour.h"

#include <chrono>

#include "headless/HeadlessGame.h"

namespace idle {

PlayHour::PlayHour(HeadlessGame& game, Journal& journal, int day)
    : Hands(game), journal_(journal), day_(day), start_(game.Clock().Now()) {}

Moment PlayHour::Now() const {
  return {day_, std::chrono::duration<double>(game_.Clock().Now() - start_).count()};
}

void PlayHour::Used(std::string_view operation) {
  Reached(UseOf(operation));
  // The milestone keeps only the first use, but each further use still ends a lull.
  journal_.NoteActivity(Now());
}

bool PlayHour::HasUsed(std::string_view operation) const { return HasReached(UseOf(operation)); }

}  // namespace idle
