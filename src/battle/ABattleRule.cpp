/*
 * Runs a battle mode in rounds. OnUpdate gathers frame time and, when a round is due, calls the
 * mode's own logic, the result check, the ground skills and the sweep of dead units, each at its
 * own rhythm. End sets Over and closes the battle once; LoseHero respects that flag but does not
 * set it itself.
 */
#include "battle/ABattleRule.h"

#include <algorithm>
#include <utility>

#include "battle/BattleRewards.h"
#include "battle/PlayerManager.h"
#include "battle/grid/MapData.h"
#include "battle/units/Hero.h"
#include "engine/Engine.h"
#include "game/GameProcessor.h"

namespace idle {
namespace {

constexpr float kLongestRound = 0.3F;
constexpr int kRoundsPerSweep = 25;

}  // namespace

void ABattleRule::OnUpdate() {
  // A field that was emptied because the player left has not been won.
  if (Units().GetHero() == nullptr) return;

  currentRoundTime_ += static_cast<float>(Engine::Get().DeltaTime());
  if (currentRoundTime_ < roundTime) return;
  // The stored time restarts at zero: after a frame of 0.75 s, one round of 0.3 s runs and 0.45 s
  // is dropped.
  const float seconds = std::min(std::exchange(currentRoundTime_, 0), kLongestRound);
  const int round = roundNum_++;

  if (!Over) DoMapLogic(round, seconds);
  // Over is tested again because DoMapLogic may just have ended the mode. Checks fall on rounds 1,
  // 6, 11, ground skills on 0, 5, 10.
  if (!Over && round % kRoundsPerSecond == 1) CheckGameResult();
  if (round % kRoundsPerSecond == 0) DoMapCellLogic();
  if (round % kRoundsPerSweep == 0) Units().RemoveAllDeadPlayers();
}

void ABattleRule::DoMapCellLogic() {
  for (MapCell& cell : CurrentMap().MapCells) {
    if (!cell.skills.empty()) cell.DoEvent();
  }
}

void ABattleRule::CheckGameResult() {
  if (IsHeroDead()) LoseHero();
}

void ABattleRule::End() {
  if (!std::exchange(Over, true)) Game().CloseBattle(type_, exitKey_);
}

void ABattleRule::GameOver() {
  Game().SetGameOver(PlayerType::Enemy);
  End();
}

void ABattleRule::LoseHero() {
  if (Over) return;
  Game().SetGameOver(PlayerType::Enemy);
  Game().HeroDie(type_, exitKey_);
}

void ABattleRule::FailWithTheHero() {
  if (!IsHeroDead()) return;
  Report("挑战失败！");
  GameOver();
}

bool ABattleRule::IsHeroDead() {
  const Hero* hero = Units().GetHero();
  // A missing hero does not count as dead.
  return hero != nullptr && !hero->IsSurvice();
}

int ABattleRule::EnemiesAlive() { return Units().CountAlive(PlayerType::Enemy); }

void ABattleRule::Report(std::string message) const {
  BattleRewards::Report(type_, std::move(message));
}

}  // namespace idle
