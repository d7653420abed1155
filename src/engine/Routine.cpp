/*
 * Runs coroutines as part of the frame loop. Start runs one up to its first wait; the wait notes
 * in the shared RoutineRun what to resume and when, and ResumeDue picks it up in a later frame. A
 * run ends when its routine finishes, is stopped, or loses its owner.
 */
#include "engine/Routine.h"

#include <algorithm>

#include "engine/Engine.h"

namespace idle {
namespace {

// Thirty frames of 1/30 s must count as a second although their sum falls just short of it.
constexpr double kTimeTolerance = 1e-7;

}  // namespace

struct RoutineRun {
  bool IsOver() const { return stopped || owner.expired(); }

  Routine routine;
  std::weak_ptr<void> owner;
  // The coroutine to resume next, which may be one nested inside routine.
  std::coroutine_handle<> waiting{};
  double wakeTime = 0;
  std::uint64_t waitFrame = 0;
  bool stopped = false;
};

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

Routine::Handle Routine::await_suspend(Handle caller) {
  // The nested routine shares its caller's run, so a wait inside it suspends the whole chain.
  // Returning its handle starts it at once.
  handle_.promise().run = caller.promise().run;
  handle_.promise().caller = caller;
  return handle_;
}

void Routine::await_resume() const {
  if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

void WaitSeconds::await_suspend(Routine::Handle waiting) const {
  RoutineRun& run = *waiting.promise().run;
  run.waiting = waiting;
  run.wakeTime = Engine::Get().Time() + seconds_ - kTimeTolerance;
  // Even a wait of zero seconds lasts until a later frame, as ResumeDue asks for a higher frame
  // count.
  run.waitFrame = Engine::Get().FrameCount();
}

Routine WaitUntil(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

void RoutineHandle::Stop() const {
  // Only marks the run, so a routine may stop itself; ResumeDue frees its coroutine later.
  if (const auto run = run_.lock()) run->stopped = true;
}

bool RoutineHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && !run->IsOver();
}

RoutineHandle Scheduler::Start(const Tracked& owner, Routine routine) {
  const auto run = std::make_shared<RoutineRun>(RoutineRun{std::move(routine), owner.Lifetime()});
  // Set before the first Resume, since a wait reads the run through the promise.
  run->routine.handle_.promise().run = run.get();
  run->waiting = run->routine.handle_;
  runs_.push_back(run);
  Resume(*run);
  return RoutineHandle(run);
}

void Scheduler::ResumeDue() {
  const double now = Engine::Get().Time();
  const auto frame = Engine::Get().FrameCount();
  // By index: a routine may start others.
  for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
    RoutineRun& run = *runs_[i];
    if (run.wakeTime <= now && run.waitFrame < frame && !run.IsOver()) Resume(run);
  }
  std::erase_if(runs_, [](const auto& run) { return run->IsOver(); });
}

// The list is emptied first, so whatever the dying coroutines call finds no runs here.
void Scheduler::Clear() { std::exchange(runs_, {}).clear(); }

void Scheduler::Resume(RoutineRun& run) {
  run.waiting.resume();
  if (!run.routine.handle_.done()) return;
  run.stopped = true;
  // Rethrows what the finished routine failed with, so that Guard logs it.
  Engine::Get().Guard("routine", [&] { run.routine.await_resume(); });
}

}  // namespace idle
