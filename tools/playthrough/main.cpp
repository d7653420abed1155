// Plays a new game without a display, an hour a day, and tells when each milestone fell.

#include <CLI/CLI.hpp>
#include <iostream>

#include "headless/HeadlessGame.h"
#include "playthrough/Session.h"
#include "playthrough/errands/Errands.h"

int main(int argc, char** argv) {
  using namespace idle;
  int days = 1;
  std::uint64_t seed = 1;
  CLI::App app("Plays a new game without a display, an hour a day.");
  app.add_option("--days", days, "How many days to play");
  app.add_option("--seed", seed, "The seed of the game's luck");
  CLI11_PARSE(app, argc, argv);

  HeadlessGame game(seed);
  game.FrameSeconds = 0.1;
  game.Start();
  Journal journal;
  for (int day = 1; day <= days; ++day) {
    Session session(game, journal, day);
    while (session.SecondsLeft() > 0) {
      MakeRound(session);
      session.Wait(600);
    }
    game.Restart(23 * Session::kSeconds);
  }
  journal.Print(std::cout);
  return game.Logged().Errors.empty() ? 0 : 1;
}
