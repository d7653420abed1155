/*
 * Runs the frame that the mode screens share, from loading a battle to leaving it. A derived
 * screen hears its start event through Subscribe and calls Load. A matching loss event or the exit
 * button ends in Exit, which clears the battle, returns to the mode list and loads the tower
 * again.
 */
#include "ui/features/dungeons/screens/DungeonScreen.h"

#include "battle/BattleParams.h"
#include "core/TimeHelper.h"
#include "core/events/BattleEvents.h"
#include "core/events/ShellEvents.h"
#include "game/GameProcessor.h"
#include "game/startup/Canvas.h"
#include "ui/features/dungeons/ModeInfo.h"
#include "ui/shell/battle/ViewBattleProcessor.h"
#include "ui/shell/frame/TopNav.h"

namespace idle {
namespace {

constexpr double kLoadDelay = 0.1;

void LoadTower() {
  if (auto* page = Canvas::Get().FindFirst<ViewBattleProcessor>()) {
    Game().LoadMap(RuleType::Normal, page->Field);
  }
}

}  // namespace

DungeonScreen::DungeonScreen(Node* parent, std::string name, RuleType mode)
    : Component(parent, std::move(name)), mode_(ModeInfo::Of(mode)), MapTime(mode_.runToken) {
  View = "features/dungeons/DungeonScreen";
  Emblem.SetSprite(mode_.Emblem());
  Txt_Title.SetText(std::string(mode_.title));
  btn_Exit.OnClick.Add([this] { OnClick_Exit(); });
  // It hides the page and the bottom bar, so that a tap that leaves it reaches neither.
  SetCovering(true);
}

void DungeonScreen::OnBattleStart() {
  GlobalBus().AddListener(this, &DungeonScreen::OnBattleMsgEvent);
  GlobalBus().AddListener(this, &DungeonScreen::OnBattleLoseEvent);
  Subscribe();
  if (const Node* bar = Canvas::Get().FindFirst<TopNav>()) LeaveUncovered(*bar);
  SetActive(false);
}

void DungeonScreen::Load(const BattleParams& params) { Load(mode_.rule, params); }

void DungeonScreen::Load(RuleType rule, const BattleParams& params) {
  SetActive(true);
  Progress.SetValue(0);
  // This runs after Load has returned, so the rule and the parameters are captured as copies. The
  // old battle is cleared first, then the new map loads into Field.
  Game().DelayAction(kLoadDelay, [this, rule, params] {
    Game().ClearBattle();
    Game().LoadMap(rule, Field, params);
  });
}

std::int64_t DungeonScreen::StampRun() { return MapTime = TimeHelper::ClientNowSeconds(); }

void DungeonScreen::BackToModeList() const {
  GlobalBus().Raise(BattlerEndEvent{.Type = mode_.rule});
}

void DungeonScreen::Refuse(std::string reason) {
  SetActive(true);
  Toast(std::move(reason), ToastTypeEnum::Failure);
}

void DungeonScreen::ShowProgress(double done, double total) { Progress.SetValue(done / total); }

void DungeonScreen::OnBattleMsgEvent(const BattleMsgEvent& event) {
  if (mode_.Covers(event.Type)) sr_BattleMsg.AddLine(event.Message);
}

void DungeonScreen::OnBattleLoseEvent(const BattleLoseEvent& event) {
  // The time must match too: after a restart stamped 1010, a late loss marked 1000 is ignored. A
  // screen that never calls StampRun compares with its mode's run token.
  if (mode_.Covers(event.Type) && event.Time == MapTime) Exit();
}

std::string DungeonScreen::ExitQuestion() const { return std::string(mode_.exitQuestion); }

void DungeonScreen::OnClick_Exit() {
  if (mode_.exitQuestion.empty()) return Exit();
  // Both answers clear the flag: a refusal does so directly, a confirmation through Exit.
  asking_ = true;
  Game().ShowSecondaryConfirmationDialog(
      ExitQuestion(), true, [this] { Exit(); }, [this] { asking_ = false; });
}

void DungeonScreen::Exit() {
  // A mode that ends while the player is being asked takes the question with it.
  if (std::exchange(asking_, false)) GlobalBus().Raise(SecondaryConfirmCloseEvent{});
  Game().ClearBattle();
  SetActive(false);
  BackToModeList();
  Game().SetGameOver(PlayerType::Hero);
  // LoadTower looks for the battle page only when it runs, and does nothing if there is none.
  Game().DelayAction(kLoadDelay, LoadTower);
}

}  // namespace idle
