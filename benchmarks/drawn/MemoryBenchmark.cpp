#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "drawn/OffscreenStage.h"
#include "engine/Widgets.h"
#include "gallery/Gallery.h"
#include "headless/SamplePlayers.h"
#include "ui/shell/common/Dialog.h"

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
    OffscreenStage::Get().CompileAhead();
  }

  // Every page, the dialogs of the bag and the settings, each with all its tabs.
  void Browse() {
    for (Button* page : At("View_BottomNavBar").FindAll<Button>()) Open(*page);
    Tap("btn_Bag");
    for (Button* feature : At("View_Bag/Features").FindAll<Button>()) Open(*feature);
    Open(At<Button>("Btn_Setting"));
  }

 private:
  static std::vector<Node*> WindowsOnShow() {
    auto nodes = Root().FindAll<Node>();
    std::erase_if(nodes, [](const Node* node) { return node->View.empty() || !node->IsShown(); });
    return nodes;
  }

  static void Open(Button& button) {
    if (!button.IsShown()) return;
    const auto before = WindowsOnShow();
    button.Tap();
    Draw();
    for (Node* window : WindowsOnShow()) {
      if (std::ranges::count(before, window) > 0) continue;
      TapEveryToggle(*window);
      if (dynamic_cast<Dialog*>(window)) window->SetActive(false);
    }
  }

  static void TapEveryToggle(Node& window) {
    const auto toggles = window.FindAll<Toggle>();
    for (const auto& toggle : std::vector<Ref<Toggle>>(toggles.begin(), toggles.end())) {
      if (!toggle || !toggle->IsShown() || toggle->IsOn()) continue;
      toggle->Tap();
      Draw();
    }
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
    game.Browse();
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
