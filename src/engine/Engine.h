#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Services.h"
#include "engine/TapGuard.h"

namespace idle {

// The time that the frames turn, in seconds since the engine started. Only the frames move it, so
// it runs at the speed of real time whatever the wall clock does.
struct FrameClock {
  using rep = double;
  using period = std::ratio<1>;
  using duration = std::chrono::duration<rep, period>;
  using time_point = std::chrono::time_point<FrameClock>;
  static constexpr bool is_steady = true;
};
using SteadyTime = FrameClock::time_point;

// The scene and its frame loop. Whoever owns it turns the frames. There is one at a time.
class Engine {
 public:
  Engine(Services services, std::uint64_t seed);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Get throws when there is no engine.
  static Engine& Get();
  static bool Exists();

  Node& Root() { return *root_; }
  Scheduler& Routines() { return routines_; }
  TapGuard& Taps() { return taps_; }

  // The outside.
  IClock& Clock() const { return services_.clock; }
  IFileSystem& Files() const { return services_.files; }
  IPreferences& Preferences() const { return services_.preferences; }
  IHttp& Http() const { return services_.http; }
  IHost& Host() const { return services_.host; }
  IPlatformLog& PlatformLog() const { return services_.log; }
  // The source of every roll that has no seed of its own.
  RandomSource& Random() { return random_; }

  // Runs one frame: posted calls, updates, routines, and last it frees what was destroyed. Unless
  // the owner reports its hand-overs, the view of the frame before counts as handed over first.
  void Step(double seconds);
  // What a frame raised arrives for taps when the frame is handed to the view, which draws it next
  // (see TapGuard). Under a clock turned by hand no time passes within a frame, and each counts as
  // handed over as it ends. An owner that draws in real time reports each hand-over instead: a
  // frame that takes long, as the one that loads the player does, hands over what it raised only
  // once it is over.
  void SetHandOverReported(bool reported) { handOverReported_ = reported; }
  // The frame was handed to the view, that long after it began: what came on show, moved or came
  // anew since the last hand-over arrives then.
  void NoteHandedToView(double secondsIntoFrame);
  // Seconds since the start and since the last frame. Game time runs as fast as real time.
  double Time() const { return time_; }
  SteadyTime SteadyNow() const { return SteadyTime(FrameClock::duration(time_)); }
  double DeltaTime() const { return deltaTime_; }
  std::uint64_t FrameCount() const { return frameCount_; }
  // Tells this run from those before it in the same process: each engine made has a higher number.
  std::uint64_t RunNumber() const { return runNumber_; }
  // While hurried, as when loading, frames should follow one another without a pause.
  void SetHurried(bool hurried) { hurried_ = hurried; }
  bool IsHurried() const { return hurried_; }

  // Has the call run at the start of the next frame. The one operation open to other threads.
  void Post(std::function<void()> call);
  // Keeps an object alive while the rest of this frame may still be using it.
  void FreeAtFrameEnd(std::shared_ptr<void> object);

  // Runs one step of the game; an exception ends the step and is logged.
  template <class Action>
  void Guard(std::string_view where, const Action& action) {
    try {
      action();
    } catch (const std::exception& failure) {
      LogFailure(where, failure);
    }
  }

  // The game asks to end with RequestQuit; the owner then calls Quit and turns no more frames.
  void RequestQuit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }
  void Quit();

 private:
  friend class Component;

  void ScheduleUpdates(Component& component);
  void RunPosted();
  void RunUpdates();
  void FreeDestroyed();
  void LogFailure(std::string_view where, const std::exception& failure) const;

  Services services_;
  RandomSource random_;
  Scheduler routines_;
  TapGuard taps_;
  std::unique_ptr<Node> root_;
  std::vector<Ref<Component>> updating_;
  std::vector<std::shared_ptr<void>> destroyed_;
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  double time_ = 0;
  double deltaTime_ = 0;
  std::uint64_t frameCount_ = 0;
  std::uint64_t runNumber_ = 0;
  bool hurried_ = false;
  bool handOverReported_ = false;
  bool quitRequested_ = false;
  bool quit_ = false;
};

}  // namespace idle
