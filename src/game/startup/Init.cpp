#include "game/startup/Init.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "battle/BattleField.h"
#include "config/ConfigComponentNew.h"
#include "core/BuildSettings.h"
#include "core/Log.h"
#include "core/TimeHelper.h"
#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/system/CrashReporter.h"
#include "game/GameProcessor.h"
#include "game/save/UserData.h"
#include "game/startup/Refusals.h"

namespace idle {
namespace {

constexpr double kSecondsBeforeTower = 1;

// Where the log repeats what the loading screen says.
constexpr std::string_view kShownInLog = "the loading screen says: ";

// How often a file held by another program is asked for again, and how much longer than the
// system's own limit the start waits for it, so that a holder that the system forces to give it up
// is seen to.
constexpr double kSecondsBetweenAsks = 0.25;
constexpr double kSecondsPastLongestHold = 2;

std::vector<std::string> HeldFiles(const std::vector<std::string>& names) {
  const IFileSystem& files = Engine::Get().Files();
  std::vector<std::string> held;
  for (const std::string& name : names) {
    const std::string path = files.DataFolder() + "/" + name;
    if (files.IsHeld(path)) held.push_back(path);
  }
  return held;
}

}  // namespace

Init::Init(Node* parent, std::string name, StartOptions options)
    : Component(parent, std::move(name)), options_(std::move(options)) {
  std::ranges::stable_sort(options_.windows, {}, &WindowEntry::layer);
}

Init::~Init() {
  UserData::ForgetReadAhead();
  if (options_.reportCrashes) CrashReporter::Stop();
}

void Init::Awake() { Log::SetSink(std::make_unique<ANLogger>()); }

void Init::Start() {
  Engine& engine = Engine::Get();
  engine.Host().KeepScreenAwake();
  Log::Debug("Demo Start()");
  if (options_.reportCrashes) {
    CrashReporter::Start(std::string(BuildSettings::CrashAppId()), engine.Files().DataFolder(),
                         engine.PlatformLog());
  }
  StartRoutine(AsyncStartAsync());
}

Routine Init::AsyncStartAsync() {
  if (options_.refusal) {
    Fail(Refusals::Of(*options_.refusal), options_.refusal->Describe());
    co_return;
  }
  Log::Debug(fmt::format("local time:{}", TimeHelper::ClientNowSeconds()));
  try {
    LoadConfig();
  } catch (const std::exception& failure) {
    Fail(Refusals::OfTables(failure), failure.what());
    co_return;
  }
  try {
    co_await AsyncLoadWindows();
    stage_ = Stage::Playing;
  } catch (const std::exception& failure) {
    Fail(Refusals::Of(failure), failure.what());
  }
}

void Init::LoadConfig() const {
  if (options_.loadTables) {
    options_.loadTables();
  } else {
    ConfigComponentNew::Load();
  }
}

Routine Init::AsyncLoadWindows() {
  double loaded = 0;
  for (const auto& entry : options_.windows) {
    co_await NextFrame();
    LoadWindow(entry);
    if (auto* window = LoadingWindow())
      window->ShowProgress(++loaded / static_cast<double>(options_.windows.size()));
  }
  co_await AwaitFiles(UserData::FilesReadFirst());
  co_await AwaitFiles(UserData::ReadAhead());
  co_await NextFrame();
  ShowLoading(false);
  Game().Init();
  if (!Game().IsRunning()) throw std::runtime_error("读档失败");
  co_await NextFrame();
  co_await WaitSeconds(kSecondsBeforeTower);
  StartTower();
}

// No screen reads the store as it is made, so the first read is the load of the player. Asking
// for a file tells its holder to give it up, so only the files about to be read are asked for: a
// backup only when the main file holds no game. Every held one is asked for at each turn, so that
// all their holders are told at once and each wait lasts one hold at most. Frames go at their usual
// pace meanwhile: hurried, a wait would keep the processor busy for nothing. The keys or the main
// file held again between here and its read are refused; such a backup is kept aside as damaged.
Routine Init::AwaitFiles(std::vector<std::string> names) {
  const IFileSystem& files = Engine::Get().Files();
  const double patience =
      std::chrono::duration<double>(files.LongestHold()).count() + kSecondsPastLongestHold;
  const double since = Engine::Get().Time();
  for (auto held = HeldFiles(names); !held.empty(); held = HeldFiles(names)) {
    if (Engine::Get().Time() - since > patience) {
      const std::error_code stillHeld{EWOULDBLOCK, std::generic_category()};
      throw UnreadableStore(held.front(), stillHeld, stillHeld.message());
    }
    ShowWait(Refusals::WhileHeld(held.front()));
    co_await WaitSeconds(kSecondsBetweenAsks);
  }
  ShowWait("");
}

void Init::ShowWait(const std::string& shown) {
  if (shown == shownWait_) return;
  shownWait_ = shown;
  if (!shown.empty()) Log::Debug(std::string(kShownInLog) + shown);
  Engine::Get().SetHurried(shown.empty() && stage_ == Stage::Loading);
  if (auto* window = LoadingWindow()) window->ShowWait(shown);
}

void Init::LoadWindow(const WindowEntry& entry) {
  if (!entry.make) {
    Log::Error("窗口：" + entry.path + "不存在");
    return;
  }
  Node& window =
      entry.make(Canvas::Get().Layer(entry.layer), entry.path.substr(entry.path.rfind('/') + 1));
  if (!entry.view.empty()) window.View = entry.view;
  if (entry.path == ILoadingWindow::kPath) {
    loading_ = &window;
    ShowLoading(true);
  }
}

// The pages lie in the bottom layer, and the battle page is the only one with a field.
void Init::StartTower() const {
  if (auto* field = Canvas::Get().Layer(UILayer::Bottom).FindFirst<BattleField>()) {
    Game().LoadMap(RuleType::Normal, *field);
  }
  Game().LoadMin();
}

void Init::Fail(const std::string& shown, const std::string& logged) {
  stage_ = Stage::Failed;
  Log::Error("启动失败：" + logged);
  Log::Debug(std::string(kShownInLog) + shown);
  const auto entry = std::ranges::find(options_.windows, ILoadingWindow::kPath, &WindowEntry::path);
  if (!loading_ && entry != options_.windows.end()) LoadWindow(*entry);
  ShowLoading(true);
  if (auto* window = LoadingWindow()) window->ShowFailure(shown);
}

ILoadingWindow* Init::LoadingWindow() const {
  return dynamic_cast<ILoadingWindow*>(loading_.Get());
}

void Init::ShowLoading(bool shown) const {
  if (loading_) loading_->SetActive(shown);
  Engine::Get().SetHurried(shown && stage_ == Stage::Loading);
}

Init& StartGame(Engine& engine, StartOptions options) {
  // The scene is torn down last to first, so the controller outlives the screens.
  engine.Root().Add<GameProcessor>("Game").ServerUrl = options.serverUrl;
  Canvas::Get();
  return engine.Root().Add<Init>("Init", std::move(options));
}

}  // namespace idle
