#include <benchmark/benchmark.h>

#include "drawn/OffscreenStage.h"
#include "headless/HeadlessGame.h"
#include "headless/SamplePlayers.h"

namespace idle {
namespace {

// A frame of the battle page while a hero with a full skill bar climbs. Budget: 8 ms.
void DrawAFrameOfTheTower(benchmark::State& state) {
  OffscreenStage& stage = OffscreenStage::Get();
  HeadlessGame game;
  game.StartWithoutWindows();
  SamplePlayers::MakeMiddleGame();
  game.Quit();
  game.Start();
  game.Advance(60);
  stage.Draw();
  for ([[maybe_unused]] auto frame : state) {
    game.Step();
    stage.DrawFrame();
  }
}
BENCHMARK(DrawAFrameOfTheTower)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace idle
