#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Ref.h"

namespace idle {

struct RoutineRun;

// Work spread over frames, written as a coroutine:
//
//   Routine CountDown(int seconds) {
//     for (; seconds > 0; --seconds) co_await WaitSeconds(1);
//     co_await AnotherRoutine();
//   }
//
// It does nothing until it is started or awaited. Take parameters by value, and do not write one
// as a capturing lambda: references and captures are gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct ResumeCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
          return done.promise().caller;
        }
      };
      return ResumeCaller{};
    }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    RoutineRun* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine();

  // Awaiting a routine runs it as a step of the awaiting one.
  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Resumes in the first later frame in which that much game time has passed.
class WaitSeconds : public std::suspend_always {
 public:
  explicit WaitSeconds(double seconds) : seconds_(seconds) {}
  void await_suspend(Routine::Handle waiting) const;

 private:
  double seconds_;
};

inline WaitSeconds NextFrame() { return WaitSeconds(0); }

// Checks the condition now and then once a frame.
Routine WaitUntil(std::function<bool()> condition);

// A started routine. An empty handle, or one whose routine has ended, is harmless.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

  // The routine is not resumed again; one that stops itself runs on to its next wait.
  void Stop() const;
  bool IsRunning() const;

 private:
  std::weak_ptr<RoutineRun> run_;
};

// Resumes the started routines, in the order they were started.
class Scheduler {
 public:
  // Runs the routine up to its first wait. It ends with its owner at the latest.
  RoutineHandle Start(const Tracked& owner, Routine routine);
  void ResumeDue();
  void Clear();

 private:
  static void Resume(RoutineRun& run);

  std::vector<std::shared_ptr<RoutineRun>> runs_;
};

}  // namespace idle
