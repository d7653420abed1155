/*
 * Runs the revival, exit and restart countdowns as routines on the game controller, each under its
 * own handle. A countdown shows its text once a second and then acts: it revives the hero, raises
 * the loss, or starts the mode again. The exit leads on to the restart offer when the mode's
 * automatic option is on and its entry count suffices. Starting a countdown goes through Replace,
 * so one of the same kind begins anew.
 */
#include "game/controller/BattleCountdowns.h"

#include <fmt/format.h>

#include "battle/PlayerManager.h"
#include "battle/units/Hero.h"
#include "config/ConfigHelper.h"
#include "core/events/BattleEvents.h"
#include "core/events/ShellEvents.h"
#include "core/events/UnitEvents.h"
#include "game/GameProcessor.h"
#include "items/ItemHelper.h"
#include "profile/User.h"

namespace idle {
namespace {

// The boosted rates of the two modes before artifacts raise them.
constexpr int kBaseCopyRate = 5;
constexpr int kBaseBossRate = 1;

std::string RestartText(int seconds) { return fmt::format("{0}S后自动挑战", seconds); }

// Without a hero the text is dropped and the countdown goes on.
void ShowOverHero(std::string text) {
  if (Hero* hero = Units().GetHero()) {
    hero->EventCenter.Raise(ShowMsgEvent{.Type = MsgType::Normal, .Content = std::move(text)});
  }
}

}  // namespace

void BattleCountdowns::StartRevival() { Replace(revival_, AutoResurrection()); }

void BattleCountdowns::StartExit(RuleType ruleType, std::int64_t time) {
  Replace(exit_, AutoExitMap(ruleType, time));
}

void BattleCountdowns::OfferRestart(RuleType ruleType) {
  const auto cancel = [this] { restart_.Stop(); };
  const auto restartNow = [this, ruleType] {
    // Stopped first, or the countdown would start the mode a second time when it reached zero.
    restart_.Stop();
    game_.AutoRunMap(ruleType);
  };
  // The dialog goes up before the countdown starts, since the countdown's events only change the
  // text of one already shown.
  game_.ShowSecondaryConfirmationDialog(RestartText(ConfigHelper::AutoStartMapTime), true,
                                        restartNow, cancel);
  Replace(restart_, CountDownToRestart(ruleType));
}

Routine BattleCountdowns::AutoResurrection() {
  // A time of 3 shows 3, 2 and 1, and revives after three seconds; zero revives at once.
  for (int seconds = ConfigHelper::AutoResurrectionTime; seconds > 0; --seconds) {
    ShowOverHero(fmt::format("{0}秒后复活", seconds));
    co_await WaitSeconds(1);
  }
  // The hero is gone when the map was left meanwhile; the next map then starts the battle again.
  if (Hero* hero = Units().GetHero()) {
    hero->Resurrection();
    game_.isGameOver_ = false;
  }
}

Routine BattleCountdowns::AutoExitMap(RuleType ruleType, std::int64_t time) {
  for (int seconds = ConfigHelper::AutoExitMapTime; seconds > 0; --seconds) {
    ShowOverHero(fmt::format("{0}秒后退出", seconds));
    co_await WaitSeconds(1);
  }
  // The screen answers with a BattlerEndEvent, which stops this routine; it still runs to its end.
  game_.EventCenter.Raise(BattleLoseEvent{.Type = ruleType, .Time = time});
  // The offer runs under restart_, so stopping the exit countdown does not stop it.
  if (WantsRestart(ruleType)) OfferRestart(ruleType);
}

Routine BattleCountdowns::CountDownToRestart(RuleType ruleType) {
  for (int seconds = ConfigHelper::AutoStartMapTime; seconds > 0; --seconds) {
    game_.EventCenter.Raise(SecondaryConfirmTextEvent{.Text = RestartText(seconds)});
    co_await WaitSeconds(1);
  }
  game_.EventCenter.Raise(SecondaryConfirmCloseEvent{});
  game_.AutoRunMap(ruleType);
}

bool BattleCountdowns::WantsRestart(RuleType ruleType) const {
  User& user = Player();
  switch (ruleType) {
    case RuleType::EquipCopy:
      // The count must cover a whole boosted run: an artifact value of 2 on the base of 5 asks for
      // at least 7.
      return game_.EquipCopySetting_Auto &&
             user.MagicCopyTikerCount.Data >=
                 user.GetArtifactValue(ArtifactType::EquipBattleRate) + kBaseCopyRate;
    case RuleType::BossFamily:
      return game_.EquipBossFamily_Auto &&
             user.GetMaterialCount(ItemHelper::SpecialId_Boss_Ticket) >
                 user.GetArtifactValue(ArtifactType::BossBattleRate) + kBaseBossRate;
    case RuleType::Babel:
      return game_.Babel_Auto && user.BabelCount.Data >= 1;
    case RuleType::Phantom:
      // Here, as for World, the option alone decides; no count is checked.
      return game_.Phantom_Auto;
    case RuleType::World:
      return game_.World_Auto;
    default:
      return false;
  }
}

// The old routine is stopped before its handle is overwritten, because afterwards nothing here
// could reach it and two countdowns would run together.
void BattleCountdowns::Replace(RoutineHandle& running, Routine countdown) {
  running.Stop();
  running = game_.StartRoutine(std::move(countdown));
}

}  // namespace idle
