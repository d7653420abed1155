/*
 * Replays gallery tours as benchmarks. Each tour is walked through a Gallery whose taps and shots
 * also draw a frame and store the milliseconds taken as a counter under the step's name.
 */
#include "ScreenBenchmark.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "drawn/OffscreenStage.h"
#include "engine/Engine.h"
#include "gallery/Gallery.h"

namespace idle {
namespace {

class TimedGame final : public Gallery {
 public:
  explicit TimedGame(benchmark::UserCounters& counters) : counters_(counters) {}

  void Tap(std::string_view path) override {
    // What came up since the last tap, as time passed or by an event, is not this tap's doing.
    Time("draw before " + std::string(path), [] {});
    Time("tap " + std::string(path), [&] { Gallery::Tap(path); });
  }
  void Shoot(const std::string& name) override {
    Time("draw " + name, [] {});
  }

 private:
  void Time(const std::string& name, const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    OffscreenStage::Get().DrawFrame();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    // A name that comes up twice keeps its slowest time: 40 ms and then 25 ms leaves 40. A new
    // counter starts at 0.
    counters_[name] = std::max(counters_[name].value, took.count());
  }

  benchmark::UserCounters& counters_;
};

// Budget: 100 ms a tap.
void OpenScreens(benchmark::State& state, const Tour* tour) {
  TimedGame game(state.counters);
  tour->Prepare(game);
  OffscreenStage::Get().Draw();
  OffscreenStage::Get().CompileAhead();
  for ([[maybe_unused]] auto run : state) tour->walk(game);
}

}  // namespace

void RegisterScreenBenchmarks() {
  for (const Tour* tour : Tour::All()) {
    if (tour->who == Tour::Nobody) continue;
    // One iteration only, since the game outlives the loop and a second walk would start where the
    // first ended.
    benchmark::RegisterBenchmark(("OpenScreens/" + tour->name).c_str(), OpenScreens, tour)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace idle
