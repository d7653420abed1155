#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QQuickView>
#include <QTimer>
#include <chrono>

#include "../Percentile.h"
#include "core/TimeHelper.h"
#include "drawn/OffscreenStage.h"
#include "engine/Engine.h"
#include "headless/HeadlessGame.h"
#include "headless/SamplePlayers.h"
#include "platform/FrameLoop.h"

namespace idle {
namespace {

using namespace std::chrono_literals;

// The battle page, while a hero with a full skill bar climbs: back from a time away, with the
// account of it open over the page, if there was one.
struct Climb : HeadlessGame {
  explicit Climb(double secondsAway = 0) {
    StartWithoutWindows();
    SamplePlayers::MakeMiddleGame();
    Quit();
    Start();
    if (secondsAway > 0) {
      Advance(1);  // time away counts from the last frame of the tower
      Restart(secondsAway);
    }
    Advance(60);
    stage.Draw();
  }

  // Runs the program's own loop for that long.
  int CountFramesDrawn(std::chrono::milliseconds span) {
    const FrameLoop frames(Engine::Get(), stage.GetStage());
    QEventLoop loop;
    int drawn = 0;
    QObject::connect(&stage.Window(), &QQuickWindow::frameSwapped, &loop, [&] { ++drawn; });
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
    return drawn;
  }

  OffscreenStage& stage = OffscreenStage::Get();
};

// The game's step and its drawing. Budget: 8 ms.
void DrawAFrameOfTheTower(benchmark::State& state) {
  Climb game;
  Percentile99 slow;
  for ([[maybe_unused]] auto frame : state) {
    slow.Time([&] {
      game.Step();
      game.stage.DrawFrame();
    });
  }
  state.counters["p99_us"] = slow.Microseconds();
}
BENCHMARK(DrawAFrameOfTheTower)->Iterations(3000)->Unit(benchmark::kMillisecond);

// The same under the account of a day away, which a player who comes back reads first.
void DrawAFrameUnderTheDayAway(benchmark::State& state) {
  Climb game(TimeHelper::kSecondsPerDay);
  if (!game.IsShown("Dialog_OfflineExp")) return state.SkipWithError("no account of the day away");
  for ([[maybe_unused]] auto frame : state) {
    game.Step();
    game.stage.DrawFrame();
  }
}
BENCHMARK(DrawAFrameUnderTheDayAway)->Iterations(3000)->Unit(benchmark::kMillisecond);

// The game must go on, and no frame be drawn.
void StayMinimised(benchmark::State& state) {
  Climb game;
  if (game.CountFramesDrawn(2s) == 0) return state.SkipWithError("nothing is drawn on show either");
  game.stage.Window().showMinimized();
  QCoreApplication::processEvents();
  const double before = Engine::Get().Time();
  for ([[maybe_unused]] auto run : state) state.counters["frames"] = game.CountFramesDrawn(3s);
  if (Engine::Get().Time() == before) state.SkipWithError("the game stood still");
  game.stage.Window().showNormal();
}
BENCHMARK(StayMinimised)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace idle
