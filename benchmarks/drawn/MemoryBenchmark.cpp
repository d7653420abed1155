#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "drawn/OffscreenStage.h"
#include "engine/Widgets.h"
#include "gallery/Gallery.h"
#include "headless/SamplePlayers.h"

namespace idle {
namespace {

double ResidentMegabytes() {
  double mapped = 0;
  double resident = 0;
  std::ifstream("/proc/self/statm") >> mapped >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

class DrawnGame final : public Gallery {
 public:
  void Tap(std::string_view path) override {
    Gallery::Tap(path);
    Draw();
  }
  void Shoot(const std::string&) override { Draw(); }

  static void Draw() { OffscreenStage::Get().DrawFrame(); }

  void StartLate() {
    StartWithoutWindows();
    SamplePlayers::MakeLateGame();
    Quit();
    Start();
  }

  // Shows every window for a moment, and every tab in it.
  void ShowEveryWindow() {
    std::vector<Ref<Node>> windows;
    for (Node* node : Root().FindAll<Node>()) {
      if (!node->View.empty() && !node->IsShown()) windows.emplace_back(node);
    }
    for (const auto& window : windows) {
      if (window) ShowForAMoment(*window);
    }
  }

 private:
  void ShowForAMoment(Node& window) {
    std::vector<Node*> hidden;
    for (Node* node = &window; node; node = node->Parent()) {
      if (!node->IsActive()) hidden.push_back(node);
    }
    for (Node* node : hidden) node->SetActive(true);
    Draw();
    const auto toggles = window.FindAll<Toggle>();
    for (const auto& toggle : std::vector<Ref<Toggle>>(toggles.begin(), toggles.end())) {
      if (!toggle || !window.IsShown()) continue;
      toggle->SetOn(true);
      Draw();
    }
    for (Node* node : hidden) node->SetActive(false);
  }
};

// The tours bring in every view, picture and glyph. Each has a game of its own, so a last one then
// opens everything that a single sitting can pile up. Budget: 4 times an empty window.
void VisitEveryScreen(benchmark::State& state) {
  for ([[maybe_unused]] auto run : state) {
    for (const Tour* tour : Tour::All()) {
      DrawnGame game;
      tour->Prepare(game);
      tour->walk(game);
    }
    state.counters["tours_mb"] = ResidentMegabytes();
    DrawnGame game;
    game.StartLate();
    game.ShowEveryWindow();
    state.counters["resident_mb"] = ResidentMegabytes();
  }
}
BENCHMARK(VisitEveryScreen)->Iterations(1)->Unit(benchmark::kSecond);

// A frame is drawn for each second of game time. The first hour fills the caches; after it, memory
// should stay flat.
void WatchTheTowerForEightHours(benchmark::State& state) {
  constexpr int kSecondsPerHour = 3600;
  DrawnGame game;
  game.StartLate();
  game.FrameSeconds = 1.0 / 8;
  std::vector<double> hourly;
  for ([[maybe_unused]] auto hour : state) {
    for (int second = 0; second < kSecondsPerHour; ++second) {
      game.Advance(1);
      game.Draw();
      game.ClearToasts();
      game.Logged().Lines.clear();
    }
    hourly.push_back(ResidentMegabytes());
  }
  state.counters["first_hour_mb"] = hourly.front();
  state.counters["growth_mb"] = std::ranges::max(hourly) - hourly.front();
}
BENCHMARK(WatchTheTowerForEightHours)->Iterations(8)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace idle
