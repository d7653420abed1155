/*
 * Runs the engine on hand-driven services that outlive each run, so a new start finds the same
 * files, clock and log. A start kills the old run, builds a fresh engine and notes itself in
 * lastStart_ for Restart. Time passes through Step alone, which moves the wall clock and the
 * engine together; AdvanceUntil repeats it, also for a tap that waits on its widget.
 */
#include "headless/HeadlessGame.h"

#include <algorithm>
#include <stdexcept>

#include "config/ConfigComponentNew.h"
#include "core/GameClock.h"
#include "core/events/ShellEvents.h"
#include "engine/Engine.h"
#include "engine/system/JsonPreferences.h"
#include "game/GameProcessor.h"
#include "ui/Windows.h"

namespace idle {
namespace {

constexpr double kMaxStartSeconds = 60;

// The tables never change while a game runs, so all the games of a process share one load.
void LoadTablesOnce() {
  static bool loaded = false;
  if (!loaded) ConfigComponentNew::Load();
  loaded = true;
}

}  // namespace

HeadlessGame::HeadlessGame(std::uint64_t seed) : Seed(seed) {
  clock_.AfterSetLocalTime = [] {
    if (Engine::Exists()) GameClock::Get().StartAnew();
  };
}

HeadlessGame::~HeadlessGame() {
  Kill();
  SetWaiting({});
}

void HeadlessGame::StartEngine() {
  Kill();
  toasts_.clear();
  quit_ = false;
  // The old engine holds a reference to the old preferences, so they are replaced only after Kill.
  preferences_ = std::make_unique<JsonPreferences>(files_, log_);
  engine_ =
      std::make_unique<Engine>(Services{clock_, files_, *preferences_, http_, host_, log_}, Seed++);
  // Callers that build on this start overwrite the value after it returns, so the order of the two
  // matters.
  lastStart_ = &HeadlessGame::StartEngine;
  SetWaiting(
      [this](const auto& condition, double seconds) { return AdvanceUntil(condition, seconds); });
  LoadTablesOnce();
}

void HeadlessGame::StartWithoutWindows() {
  StartEngine();
  lastStart_ = &HeadlessGame::StartWithoutWindows;
  Root().Add<GameProcessor>("Game");
  RecordToasts();
  Game().Init();
}

void HeadlessGame::Start() {
  const Init& init = BeginStart({.windows = AllWindows()});
  AdvanceUntil([&] { return init.GetStage() != Init::Stage::Loading; }, kMaxStartSeconds);
  if (init.GetStage() != Init::Stage::Playing) {
    throw std::runtime_error(log_.Errors.empty() ? "start-up did not finish" : log_.Errors.back());
  }
}

Init& HeadlessGame::BeginStart(StartOptions options) {
  StartEngine();
  lastStart_ = &HeadlessGame::Start;
  options.reportCrashes = false;
  if (!options.loadTables) options.loadTables = LoadTablesOnce;
  Init& init = StartGame(*engine_, std::move(options));
  RecordToasts();
  return init;
}

void HeadlessGame::Quit() {
  if (engine_) engine_->Quit();
  quit_ = true;
}

void HeadlessGame::Kill() {
  // The open callbacks belong to the run that ends here, so a late Reply must not reach them.
  http_.DropOpen();
  engine_.reset();
}

void HeadlessGame::Restart(double secondsAway) {
  Quit();
  // Moved between the quit save and the new start, so that the game finds the gap as time away.
  clock_.Move(secondsAway);
  (this->*lastStart_)();
}

void HeadlessGame::Step(double seconds) {
  if (quit_) return;
  Engine& engine = Engine::Get();
  clock_.Move(seconds);
  engine.Step(seconds);
  if (engine.IsQuitRequested()) Quit();
}

void HeadlessGame::Advance(double seconds) {
  AdvanceUntil([] { return false; }, seconds);
}

bool HeadlessGame::AdvanceUntil(const std::function<bool()>& condition, double maxSeconds) {
  // The condition is tested before the first frame and after the last. The last frame is cut to
  // fit: 0.05 seconds run as 0.03125 and 0.01875.
  for (double left = maxSeconds; !condition(); left -= FrameSeconds) {
    if (left <= 0 || quit_) return false;
    Step(std::min(left, FrameSeconds));
  }
  return true;
}

IPreferences& HeadlessGame::Preferences() { return Engine::Get().Preferences(); }

void HeadlessGame::RecordToasts() {
  GlobalBus().AddListener<ShowGameMsgEvent>(
      &Game(), [this](const ShowGameMsgEvent& toast) { toasts_.push_back(toast.Content); });
}

}  // namespace idle
