#pragma once

#include "game/startup/WindowEntry.h"

namespace idle {

// Every window of the game, for start-up to make.
WindowList AllWindows();

}  // namespace idle
