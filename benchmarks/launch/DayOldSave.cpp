// Fills a data folder with the game of a late player who quit a day ago.

#include <filesystem>
#include <iostream>

#include "core/TimeHelper.h"
#include "engine/system/SystemClock.h"
#include "headless/HeadlessGame.h"
#include "headless/SamplePlayers.h"

int main(int argc, char** argv) {
  using namespace idle;
  if (argc != 2) {
    std::cerr << "usage: day-old-save DATA_DIR\n";
    return EXIT_FAILURE;
  }
  HeadlessGame game;
  const auto behind = (SystemClock().UnixMilliseconds() - game.Clock().UnixMilliseconds()) / 1000;
  game.Clock().Move(static_cast<double>(behind - TimeHelper::kSecondsPerDay));
  game.StartWithoutWindows();
  SamplePlayers::MakeLateGame();
  game.Quit();
  // Time away counts from the last frame of the tower.
  game.Start();
  game.Advance(10);
  game.Quit();
  std::filesystem::copy(game.Files().DataFolder(), argv[1],
                        std::filesystem::copy_options::recursive);
}
