// The controller's side of entering and leaving a battle.

#include <algorithm>

#include "battle/ABattleRule.h"
#include "battle/BattleField.h"
#include "battle/BattleParams.h"
#include "battle/PlayerManager.h"
#include "battle/RuleFactory.h"
#include "battle/grid/MapData.h"
#include "battle/mining/BattleRule_Mine.h"
#include "core/events/ModeEvents.h"
#include "engine/Engine.h"
#include "game/GameProcessor.h"
#include "game/controller/BattleCountdowns.h"

namespace idle {
namespace {

// A mode not listed here gets its hero revived by HeroDie, so a new mode whose run is to end with
// the hero's death needs a case.
bool EndsWithTheHero(RuleType ruleType) {
  switch (ruleType) {
    case RuleType::EquipCopy:
    case RuleType::Phantom:
    case RuleType::BossFamily:
    case RuleType::HeroPhantom:
    case RuleType::Babel:
    case RuleType::Myth:
    case RuleType::World:
    case RuleType::Pill2:
    case RuleType::Pill3:
      return true;
    default:
      return false;
  }
}

// The parameters are taken by value because the coroutine outlives the call that starts it.
Routine CallAfter(double seconds, GameProcessor::Action callback) {
  co_await WaitSeconds(seconds);
  if (callback) callback();
}

}  // namespace

// The revival countdown of the map being left stops first; running on, it would revive the new
// map's hero and lift a game over there.
void GameProcessor::LoadMap(RuleType ruleType, BattleField& field, const BattleParams& parameters) {
  countdowns_->StopRevival();
  MapData = &field.Map;
  MapData->Clear();
  PlayerRoot = &field.PlayerRoot;
  EffectRoot = &field.EffectRoot;

  // When the factory makes no rule, the one already in play stays.
  if (auto rule = MakeBattleRule(ruleType, parameters)) BattleRule = std::move(rule);
  if (!BattleRule || !BattleRule->PlacesHero()) PlayerManager->LoadHero(ruleType);
  // Cleared last, so a load that throws before this line does not start the rules and the income.
  isGameOver_ = false;
}

void GameProcessor::LoadMap(RuleType ruleType, BattleField& field) { LoadMap(ruleType, field, {}); }

// The mining rule advances beside the battle rule but leaves the game-over flag alone, so it gets
// no updates until a map has been loaded.
void GameProcessor::LoadMin() { MineRule = std::make_shared<BattleRule_Mine>(); }

// A rule that fails must not keep the income and the periodic save from their turn.
void GameProcessor::AdvanceRules() {
  // The rule is held while it runs, since its own update may lead to another map being loaded.
  if (const auto rule = BattleRule) Engine::Get().Guard("battle rule", [&] { rule->OnUpdate(); });
  if (MineRule) Engine::Get().Guard("mining", [this] { MineRule->OnUpdate(); });
}

void GameProcessor::ClearBattle() {
  // The manager is null in a second controller, whose constructor returns before adding one, yet
  // its destructor comes through here too.
  if (PlayerManager) PlayerManager->OnDestroy();
  StopDelayedActions();
}

void GameProcessor::StopDelayedActions() {
  // The list is emptied before the first stop, so whatever a stop sets off already finds no
  // delayed actions.
  for (const auto& action : std::exchange(delayActions_, {})) action.Stop();
}

void GameProcessor::DelayAction(double seconds, Action callback) {
  // Finished actions are swept out only here, which keeps the list from growing. In between it may
  // hold ended ones, so HasDelayedActions asks the handles instead of testing for an empty list.
  std::erase_if(delayActions_, [](const RoutineHandle& action) { return !action.IsRunning(); });
  delayActions_.push_back(StartRoutine(CallAfter(seconds, std::move(callback))));
}

bool GameProcessor::HasDelayedActions() const {
  return std::ranges::any_of(delayActions_, &RoutineHandle::IsRunning);
}

// The winner stays readable through the next LoadMap, until another game over replaces it.
void GameProcessor::SetGameOver(PlayerType camp) {
  isGameOver_ = true;
  winCamp_ = camp;
}

void GameProcessor::HeroDie(RuleType ruleType, std::int64_t time) {
  if (EndsWithTheHero(ruleType)) {
    CloseBattle(ruleType, time);
  } else {
    countdowns_->StartRevival();
  }
}

void GameProcessor::CloseBattle(RuleType ruleType, std::int64_t time) {
  countdowns_->StartExit(ruleType, time);
}

// Leaving the battle before the countdown ends also comes through here, so no exit is left to fire
// in the next one.
void GameProcessor::OnEndCopy(const BattlerEndEvent&) { countdowns_->StopExit(); }

void GameProcessor::AutoStartMap(RuleType ruleType) { countdowns_->OfferRestart(ruleType); }

void GameProcessor::AutoRunMap(RuleType ruleType) {
  // The close event goes out before the start event, so the old run's view is told to go before
  // the new run begins. A mode without a case below only gets the close.
  EventCenter.Raise(CopyViewCloseEvent{});
  switch (ruleType) {
    case RuleType::EquipCopy:
      return EventCenter.Raise(AutoStartCopyEvent{});
    case RuleType::Phantom:
      return EventCenter.Raise(PhantomStartEvent{.PhantomId = Phantom_Auto_Id});
    case RuleType::BossFamily:
      return EventCenter.Raise(AutoStartBossFamily{});
    case RuleType::Babel:
      return EventCenter.Raise(BabelStartEvent{});
    case RuleType::World:
      return EventCenter.Raise(WorldStartEvent{.Id = World_Auto_Id});
    default:
      return;
  }
}

}  // namespace idle
