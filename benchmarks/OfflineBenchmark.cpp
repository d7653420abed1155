/*
 * Times the settling of one day away, once with `OffLineMapId` at 0 and once at the player's own
 * map. Each iteration builds its own game while timing is paused, so every settlement starts from
 * floor 1000.
 */
#include <benchmark/benchmark.h>

#include "LateGame.h"
#include "core/TimeHelper.h"
#include "game/GameProcessor.h"
#include "game/offline/OfflineGains.h"
#include "profile/User.h"

namespace idle {
namespace {

// A whole day away, with mining, for a player who never stops climbing. Budget: 100 ms.
void SettleADayAway(benchmark::State& state, bool inDarkHall) {
  for ([[maybe_unused]] auto run : state) {
    state.PauseTiming();
    LateGame game;
    User& user = Player();
    user.OffLineMapId = inDarkHall ? user.MapId : 0;
    user.MagicTowerFloor.Data = 1000;
    user.SecondExpTick = TimeHelper::ClientNowSeconds() - TimeHelper::kSecondsPerDay;
    state.ResumeTiming();

    benchmark::DoNotOptimize(OfflineGains::Settle(user));

    state.PauseTiming();
    state.counters["floor"] = static_cast<double>(user.MagicTowerFloor.Data);
    state.counters["bagEntries"] = static_cast<double>(user.Bags.size());
    // Ended here, while timing is paused, because the destructor runs only after ResumeTiming.
    game.Kill();
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(SettleADayAway, Tower, false)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SettleADayAway, DarkHall, true)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace idle
