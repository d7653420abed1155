#include <benchmark/benchmark.h>

#include <QQuickItem>
#include <QQuickView>

#include "drawn/OffscreenStage.h"
#include "game/GameProcessor.h"
#include "headless/HeadlessGame.h"
#include "headless/SamplePlayers.h"
#include "items/ItemHelper.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"

// The bag page with every cell full, drawn in software.
namespace idle {
namespace {

constexpr const char* kLargestTab = "Toggle_Bag_List/4";

struct FullBag : HeadlessGame {
  FullBag() {
    StartWithoutWindows();
    SamplePlayers::MakeLateGame();
    Quit();
    Start();
    stage.Draw();
  }

  void OpenLargestTab() {
    Tap("btn_Bag");
    Tap(kLargestTab);
    stage.DrawFrame();
  }

  OffscreenStage& stage = OffscreenStage::Get();
};

QQuickItem* FindGrid(QQuickItem& item) {
  if (!item.isVisible()) return nullptr;
  if (item.inherits("QQuickGridView")) return &item;
  for (QQuickItem* child : item.childItems()) {
    if (QQuickItem* grid = FindGrid(*child)) return grid;
  }
  return nullptr;
}

// Makes the cells and the view; the first run also compiles the view. Budget: 100 ms.
void OpenBagFirstTime(benchmark::State& state) {
  std::unique_ptr<FullBag> game;
  for ([[maybe_unused]] auto run : state) {
    state.PauseTiming();
    game.reset();
    game = std::make_unique<FullBag>();
    state.ResumeTiming();
    game->OpenLargestTab();
  }
}
BENCHMARK(OpenBagFirstTime)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

void OpenBagAgain(benchmark::State& state) {
  FullBag game;
  game.OpenLargestTab();
  for ([[maybe_unused]] auto run : state) {
    state.PauseTiming();
    game.Tap("btn_Battle");
    game.stage.DrawFrame();
    state.ResumeTiming();
    game.Tap("btn_Bag");
    game.stage.DrawFrame();
  }
}
BENCHMARK(OpenBagAgain)->Unit(benchmark::kMillisecond);

// One frame of a brisk flick through 550 cells. Budget: 16 ms.
void ScrollBagOneFrame(benchmark::State& state) {
  constexpr int kUnitsPerFrame = 30;
  FullBag game;
  game.OpenLargestTab();
  QQuickItem* grid = FindGrid(*game.stage.Window().rootObject());
  if (!grid) return state.SkipWithError("the page draws no grid");
  const int range = grid->property("contentHeight").toInt() - static_cast<int>(grid->height());
  int travelled = 0;
  for ([[maybe_unused]] auto run : state) {
    travelled = (travelled + kUnitsPerFrame) % (2 * range);
    grid->setProperty("contentY", range - std::abs(range - travelled));
    game.stage.DrawFrame();
  }
}
BENCHMARK(ScrollBagOneFrame)->Unit(benchmark::kMillisecond);

// The game's share of a drop that arrives while the grid is on show.
void DropIntoOpenBag(benchmark::State& state) {
  FullBag game;
  game.OpenLargestTab();
  for ([[maybe_unused]] auto run : state) Player().Bag().Receive({ItemHelper::BuildRefineStone(1)});
}
BENCHMARK(DropIntoOpenBag)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace idle
