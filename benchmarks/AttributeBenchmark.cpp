#include <benchmark/benchmark.h>

#include "game/GameProcessor.h"
#include "headless/HeadlessGame.h"
#include "headless/SamplePlayers.h"
#include "profile/User.h"

namespace idle {
namespace {

struct LateGame : HeadlessGame {
  LateGame() {
    StartWithoutWindows();
    SamplePlayers::MakeLateGame();
  }
};

// Runs after every upgrade. Budget: 2 ms.
void SetAttrOfLateGamePlayer(benchmark::State& state) {
  const LateGame game;
  for ([[maybe_unused]] auto run : state) Player().SetAttr();
}
BENCHMARK(SetAttrOfLateGamePlayer)->Unit(benchmark::kMillisecond);

// About as many totals as one hit reads.
void PowerOfLateGamePlayer(benchmark::State& state) {
  const LateGame game;
  const AttributeBonus& attributes = Player().AttributeBonus;
  for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(attributes.GetPower());
}
BENCHMARK(PowerOfLateGamePlayer);

}  // namespace
}  // namespace idle
