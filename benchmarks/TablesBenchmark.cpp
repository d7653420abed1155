#include <benchmark/benchmark.h>

#include "config/ConfigComponentNew.h"
#include "headless/HeadlessGame.h"

namespace idle {
namespace {

// From the file to the hundredth table. Start-up allows it 50 ms.
void LoadAllTables(benchmark::State& state) {
  HeadlessGame game;
  game.StartEngine();
  for ([[maybe_unused]] auto iteration : state) ConfigComponentNew::Load();
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace idle
