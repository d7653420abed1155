#include "game/GameProcessor.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>

#include "battle/PlayerManager.h"
#include "battle/units/Hero.h"
#include "core/AppHelper.h"
#include "core/GameClock.h"
#include "core/IBattleLife.h"
#include "core/Log.h"
#include "core/Numeric.h"
#include "core/TimeHelper.h"
#include "core/events/BattleEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ShellEvents.h"
#include "core/events/UnitEvents.h"
#include "engine/Engine.h"
#include "game/controller/BattleCountdowns.h"
#include "game/controller/DayWatch.h"
#include "game/controller/IdleIncome.h"
#include "game/controller/SaveSchedule.h"
#include "game/controller/ToastQueue.h"
#include "game/host/NativeAPI.h"
#include "game/host/RewardedAd.h"
#include "game/offline/OfflineGains.h"
#include "game/save/UserData.h"
#include "game/startup/Canvas.h"
#include "profile/User.h"

namespace idle {
namespace {

constexpr int kForcedExitSeconds = 5;
constexpr std::int64_t kMillisecondsPerSecond = 1000;
// A wall clock that reads up to this much before the saved game's clock was most likely corrected
// over the network rather than set back, and the player is not told of it.
constexpr std::chrono::minutes kUntoldDrift{10};

GameProcessor* instance = nullptr;

Routine CountDownToQuit(std::string reason) {
  const auto text = [&](int seconds) { return fmt::format("{0}S{1}", seconds, reason); };
  Game().ShowSecondaryConfirmationDialog(text(kForcedExitSeconds), false, nullptr, nullptr);
  for (int seconds = kForcedExitSeconds; seconds > 0; --seconds) {
    GlobalBus().Raise(SecondaryConfirmTextEvent{.Text = text(seconds)});
    co_await WaitSeconds(1);
  }
  Engine::Get().RequestQuit();
}

// The game's clock goes on from where the saved game left it, which a save of an earlier release
// tells by the time its income was paid up to. True when the wall clock reads well before that.
bool ResumeClock(const User& user) {
  const std::int64_t saved = user.GameClockTime > 0 ? user.GameClockTime : user.SecondExpTick;
  if (saved <= 0) return false;
  const std::chrono::milliseconds reached(SaturatingMultiply(saved, kMillisecondsPerSecond));
  const auto behind = GameClock::Get().CatchUp(GameClock::Instant(reached));
  return behind > kUntoldDrift;
}

// Nothing for a player who has never been paid. A failure here must not keep the game from
// starting.
std::optional<OfflineSettledEvent> SettleTimeAway(User& user) {
  std::optional<OfflineSettledEvent> settled;
  if (user.SecondExpTick <= 0) return settled;
  Engine::Get().Guard("the offline gains", [&] {
    settled = {.Message = OfflineGains::Settle(user)};
    // Past the schedule, which writes nothing in the first seconds of a run.
    UserData::Save();
  });
  return settled;
}

}  // namespace

GameProcessor::GameProcessor(Node* parent, std::string name)
    : Component(parent, std::move(name)),
      toasts_(std::make_unique<ToastQueue>()),
      saves_(std::make_unique<SaveSchedule>()),
      countdowns_(std::make_unique<BattleCountdowns>(*this)),
      days_(std::make_unique<DayWatch>()) {
  if (instance) return;
  instance = this;
  AppHelper::ResetRunValues();
  PlayerManager = &Add<idle::PlayerManager>("PlayerManager");
  Add<NativeAPI>("NativeAPI");
}

GameProcessor::~GameProcessor() {
  ClearBattle();
  if (instance == this) instance = nullptr;
}

GameProcessor& GameProcessor::Inst() {
  if (!instance) throw std::logic_error("no game is running");
  return *instance;
}

bool GameProcessor::Exists() { return instance != nullptr; }

void GameProcessor::Awake() {
  if (instance != this) Destroy();
}

void GameProcessor::Init() {
  LoadPlayer();
  if (!User) {
    AutoExitApp(ExitType::LoadError);
    return;
  }
  const bool clockBehind = ResumeClock(*User);
  User->Init();
  const auto offline = SettleTimeAway(*User);
  Run();
  if (clockBehind) Toast("设备时间早于上次游戏时间，离线收益将在时间追上后恢复");
  if (offline) EventCenter.Raise(*offline);
}

// Toasts before Run are dropped, except those in which the save store says what it loaded.
void GameProcessor::LoadPlayer() {
  EventCenter.AddListener(this, &GameProcessor::ShowGameMsg);
  User = UserData::Load();
  EventCenter.RemoveListener(this, &GameProcessor::ShowGameMsg);
}

void GameProcessor::Run() {
  WireScreens();
  EventCenter.AddListener(this, &GameProcessor::ShowGameMsg);
  EventCenter.AddListener(this, &GameProcessor::OnEndCopy);
  EventCenter.AddListener(this, &GameProcessor::NewVersion);
  ShowVideoAd.Add(OnShowVideoAd);
  // Made last, so that toasts lie over every window.
  Node& toasts = Canvas::Get().Layer(UILayer::Top).Add<Node>("Toasts");
  toasts.View = "shell/Toasts";
  toasts_->ShowUnder(toasts);
  running_ = true;
}

void GameProcessor::WireScreens() {
  auto components = Engine::Get().Root().FindAll<IBattleLife>();
  std::ranges::stable_sort(components, {}, &IBattleLife::Order);
  for (IBattleLife* component : components) component->OnBattleStart();
}

void GameProcessor::Update() {
  toasts_->ShowNextToast();
  if (User) days_->Update(*User);
  if (IsGameOver()) return;
  AdvanceRules();
  if (!User) return;
  SecondRewarod();
  saves_->Update();
}

void GameProcessor::UpdateInfo() {
  if (User) User->EventCenter.Raise(UserAttrChangeEvent{});
  if (Hero* hero = PlayerManager->GetHero()) hero->EventCenter.Raise(HeroAttrChangeEvent{});
}

void GameProcessor::SaveData() { saves_->Request(); }

bool GameProcessor::SaveNow() { return saves_->SaveNow(); }

void GameProcessor::SecondRewarod() { PayIdleIncome(Player()); }

DownloadOutcome GameProcessor::LoadInit(const std::string& json, const std::string& account) {
  auto loaded = UserData::PlayableFromJson(json);
  if (!loaded) return DownloadOutcome::NotAPlayer;
  loaded->Account = account;
  loaded->LoadTicketTime = TimeHelper::ClientNowSeconds();
  // A copy in play but not on disk would be lost at the quit, and the hero and the bars wired for
  // the player it replaced would play on beside it.
  if (!saves_->SaveNow(*loaded)) return DownloadOutcome::NotSaved;
  replacedUsers_.push_back(std::exchange(User, std::move(loaded)));
  // What was about to happen belonged to the replaced player: a run that player had just begun
  // would load for one who never began it.
  StopDelayedActions();
  return DownloadOutcome::Loaded;
}

void GameProcessor::AutoExitApp(ExitType type) {
  StartRoutine(CountDownToQuit(type == ExitType::Version ? "后自动关闭游戏,请更新"
                                                         : "后自动关闭游戏,读档失败"));
}

// Nobody is left to be told but the log.
void GameProcessor::OnApplicationQuit() {
  if (!UserData::Save()) {
    Log::Warning("The game closes unsaved: what was played since the last save is lost");
  }
}

void GameProcessor::ShowGameMsg(const ShowGameMsgEvent& event) { toasts_->Add(event); }

void GameProcessor::NewVersion(const NewVersionEvent& event) {
  if (User) User->VersionLog[event.Version] = TimeHelper::ClientNowSeconds();
  AutoExitApp(ExitType::Version);
}

GameProcessor& Game() { return GameProcessor::Inst(); }

User& Player() {
  if (!Game().User) throw std::logic_error("no player is loaded");
  return *Game().User;
}

EventManager& GlobalBus() { return Game().EventCenter; }

LootOwner* CurrentLootOwner() { return instance ? instance->User.get() : nullptr; }

void Toast(std::string text, ToastTypeEnum type) {
  GlobalBus().Raise(ShowGameMsgEvent{.Content = std::move(text), .ToastType = type});
}

}  // namespace idle
