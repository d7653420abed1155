// Fills a data folder with the game of a late player who quit a day ago.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/TimeHelper.h"
#include "engine/system/SystemClock.h"
#include "headless/HeadlessGame.h"
#include "headless/SamplePlayers.h"
#include "options/CommandLine.h"

namespace idle {
namespace {

void MakeDayOldSave(const std::string& folder) {
  HeadlessGame game;
  const std::chrono::duration<double> behind = SystemClock().Now() - game.Clock().Now();
  game.Clock().Move(behind.count() - TimeHelper::kSecondsPerDay);
  game.StartWithoutWindows();
  SamplePlayers::MakeLateGame();
  game.Quit();
  // Time away counts from the last frame of the tower.
  game.Start();
  game.Advance(10);
  game.Quit();
  std::filesystem::copy(game.Files().DataFolder(), folder,
                        std::filesystem::copy_options::recursive);
}

}  // namespace
}  // namespace idle

int main(int argc, char** argv) try {
  std::string folder;
  CLI::App command("Fills a data folder with the game of a late player who quit a day ago.");
  command.add_option("DATA_DIR", folder, "The new or empty folder to fill")
      ->required()
      ->check(idle::kNewOrEmptyFolder);
  if (const auto stop = idle::ParseCommandLine(command, argc, argv)) return *stop;
  idle::MakeDayOldSave(folder);
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  std::cerr << "day-old-save: " << failure.what() << '\n';
  return EXIT_FAILURE;
}
