#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/startup/Init.h"
#include "headless/FakeServices.h"
#include "headless/WidgetDriver.h"

namespace idle {

class Engine;
class JsonPreferences;

// The game without a display, on a temporary data folder and under a clock turned by hand. One seed
// and one sequence of calls give one game. Only one may be started at a time; the one started last
// lets time pass while a tap waits for its widget to settle.
class HeadlessGame : public WidgetDriver {
 public:
  explicit HeadlessGame(std::uint64_t seed = 1);
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;
  ~HeadlessGame();

  // Starting. Each first ends the run before it, without a save; the data folder and the wall
  // clock carry over.

  // The shipped tables and an empty scene.
  void StartEngine();
  // The controller with the saved or a new player, but no windows and no battle.
  void StartWithoutWindows();
  // The whole game, up to the first frame of the tower. Throws when start-up fails.
  void Start();
  // Only begins a start-up, for the caller to turn its frames.
  Init& BeginStart(StartOptions options);

  // Ending.

  // Quits through the quit save. The scene stays to be looked at, but no more frames run.
  void Quit();
  bool HasQuit() const { return quit_; }
  // Ends the run as a killed process does.
  void Kill();
  // Quits, stays away that long, and starts again in the same way as the last time.
  void Restart(double secondsAway = 0);

  // Time. The wall clock moves with the frames.

  // One frame of that length.
  void Step(double seconds);
  void Step() { Step(FrameSeconds); }
  void Advance(double seconds);
  // Whether the condition came true within that time.
  bool AdvanceUntil(const std::function<bool()>& condition, double maxSeconds);

  // The texts of this run's toasts, as they were raised. LastToast is empty when there was none.
  const std::vector<std::string>& Toasts() const { return toasts_; }
  std::string LastToast() const { return toasts_.empty() ? "" : toasts_.back(); }
  void ClearToasts() { toasts_.clear(); }

  // The outside.
  ManualClock& Clock() { return clock_; }
  WatchedFiles& Files() { return files_; }
  FakeHttp& Http() { return http_; }
  FakeHost& Host() { return host_; }
  RecordedLog& Logged() { return log_; }
  // Of the current run, which has read them afresh from the data folder.
  IPreferences& Preferences();

  // The next start uses it, and leaves the one after it here.
  std::uint64_t Seed;
  // A power of two, so that frames add up to whole seconds exactly.
  double FrameSeconds = 1.0 / 32;

 private:
  void RecordToasts();

  ManualClock clock_;
  TemporaryFolder folder_;
  WatchedFiles files_{folder_.Path()};
  FakeHttp http_;
  FakeHost host_;
  RecordedLog log_;
  std::vector<std::string> toasts_;
  std::unique_ptr<JsonPreferences> preferences_;
  std::unique_ptr<Engine> engine_;
  void (HeadlessGame::*lastStart_)() = &HeadlessGame::Start;
  bool quit_ = false;
};

}  // namespace idle
