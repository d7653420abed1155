#include <benchmark/benchmark.h>

#include "LateGame.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle {
namespace {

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
