#pragma once

#include "headless/HeadlessGame.h"
#include "headless/SamplePlayers.h"

namespace idle {

// A running game, without windows, whose player has everything.
struct LateGame : HeadlessGame {
  LateGame() {
    StartWithoutWindows();
    SamplePlayers::MakeLateGame();
  }
};

}  // namespace idle
