/*
 * Keeps the list of tours and brings a game to the point where a tour begins.
 */
#include "gallery/Gallery.h"

#include "headless/SamplePlayers.h"

namespace idle {

Tour::Tour(std::string name, Who who, std::function<void(Gallery&)> walk)
    : name(std::move(name)), who(who), walk(std::move(walk)) {
  All().push_back(this);
}

// A static inside the function exists before the first tour registers, whichever source file is
// initialized first.
std::vector<const Tour*>& Tour::All() {
  static std::vector<const Tour*> tours;
  return tours;
}

void Tour::Prepare(Gallery& game) const {
  if (who == Nobody) return;
  if (who != New) {
    game.StartWithoutWindows();
    who == Middle ? SamplePlayers::MakeMiddleGame() : SamplePlayers::MakeLateGame();
    game.Quit();
  }
  game.Start();
}

}  // namespace idle
