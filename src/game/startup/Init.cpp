#include "game/startup/Init.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "battle/BattleField.h"
#include "config/ConfigComponentNew.h"
#include "core/BuildSettings.h"
#include "core/Log.h"
#include "core/TimeHelper.h"
#include "engine/Engine.h"
#include "engine/system/CrashReporter.h"
#include "game/GameProcessor.h"
#include "game/startup/Refusals.h"

namespace idle {
namespace {

constexpr double kSecondsBeforeTower = 1;

}  // namespace

Init::Init(Node* parent, std::string name, StartOptions options)
    : Component(parent, std::move(name)), options_(std::move(options)) {
  std::ranges::stable_sort(options_.windows, {}, &WindowEntry::layer);
}

Init::~Init() {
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
  co_await NextFrame();
  ShowLoading(false);
  Game().Init();
  if (!Game().IsRunning()) throw std::runtime_error("读档失败");
  co_await NextFrame();
  co_await WaitSeconds(kSecondsBeforeTower);
  StartTower();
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
  Log::Debug("the loading screen says: " + shown);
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
