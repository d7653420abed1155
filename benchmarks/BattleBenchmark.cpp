#include <benchmark/benchmark.h>

#include <memory>

#include "Percentile.h"
#include "battle/BattleField.h"
#include "battle/PlayerManager.h"
#include "battle/monsters/MonsterTowerHelper.h"
#include "battle/monsters/Monster_Tower.h"
#include "battle/units/Hero.h"
#include "engine/Engine.h"
#include "game/GameProcessor.h"
#include "headless/HeadlessGame.h"
#include "profile/User.h"

namespace idle {
namespace {

constexpr double kFrameSeconds = 1.0 / 30;

void MakeImmortal(APlayer& unit) {
  unit.AttributeBonus.SetAttr(AttributeEnum::HP, AttributeFrom::Test, 1e15);
  unit.SetHP(unit.MaxHP());
}

// A hero who lies dead costs next to nothing, so this one cannot fall and wins in a few blows.
void KeepHeroClimbing() {
  const AttributeBonus keeper = MonsterTowerHelper::BuildOffline(Player().MagicTowerFloor.Data);
  Hero& hero = *Units().GetHero();
  hero.AttributeBonus.SetAttr(AttributeEnum::PhyAtt, AttributeFrom::Test,
                              keeper.GetTotalAttrDouble(AttributeEnum::HP) / 2);
  MakeImmortal(hero);
}

// The whole game from a new player on, a minute at a time. The target is a `speedup` of 1,000.
void TowerAgainstTheClock(benchmark::State& state) {
  constexpr double kMinute = 60;
  HeadlessGame game;
  game.FrameSeconds = kFrameSeconds;
  game.Start();
  for ([[maybe_unused]] auto iteration : state) {
    KeepHeroClimbing();
    game.Advance(kMinute);
  }
  state.counters["speedup"] = {kMinute, benchmark::Counter::kIsIterationInvariantRate};
  state.counters["floor"] = static_cast<double>(Player().MagicTowerFloor.Data);
}
BENCHMARK(TowerAgainstTheClock)->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);

// One frame with a unit on every cell, none of which can die, all at the highest speed. Most are
// hemmed in, and search for a way at every action. The target is a `p99_us`, the 99th percentile,
// of 1,000.
void FrameOfAFullGrid(benchmark::State& state) {
  constexpr int kGuardFloor = 30;
  constexpr int kTopSpeed = 400;
  HeadlessGame game;
  game.StartWithoutWindows();
  Game().LoadMap(RuleType::Survivors, Engine::Get().Root().Add<BattleField>("Field"));
  while (!Units().FreeCells().empty()) {
    Units().LoadMonster(std::make_unique<Monster_Tower>(kGuardFloor, 0));
  }
  for (APlayer* unit : Units().GetAllPlayers(false)) {
    unit->GroupId = unit->Cell.y <= maxY / 2 ? kHeroGroup : kEnemyGroup;
    MakeImmortal(*unit);
    unit->SetAttackSpeed(kTopSpeed);
  }
  Percentile99 slow;
  for ([[maybe_unused]] auto iteration : state) slow.Time([&] { game.Step(kFrameSeconds); });
  state.counters["p99_us"] = slow.Microseconds();
}
BENCHMARK(FrameOfAFullGrid)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace idle
