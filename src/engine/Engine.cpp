#include "engine/Engine.h"

#include <fmt/format.h>
#include <malloc.h>

#include <stdexcept>

namespace idle {
namespace {

Engine* current = nullptr;
std::uint64_t enginesMade = 0;

// Every save takes a few megabytes for a moment. Left to itself, the allocator hands them back to
// the system each time, and fetching them again takes longer than all the rest of the work.
void KeepFreedMemory() {
#ifdef __GLIBC__
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, 4 * kMegabyte);
  mallopt(M_TRIM_THRESHOLD, 8 * kMegabyte);
#endif
}

}  // namespace

Engine::Engine(Services services, std::uint64_t seed)
    : services_(services), random_(seed), root_(std::make_unique<Node>(nullptr, "")) {
  if (current) throw std::logic_error("an engine is already running");
  current = this;
  runNumber_ = ++enginesMade;
  root_->shown_ = root_->shownAtRefresh_ = true;
  KeepFreedMemory();
}

Engine::~Engine() {
  // Hidden without notice, so that no hook runs on a half-destroyed scene.
  for (Node* node : root_->FindAll<Node>()) node->shown_ = false;
  routines_.Clear();
  FreeDestroyed();
  root_.reset();
  FreeDestroyed();
  current = nullptr;
}

Engine& Engine::Get() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

bool Engine::Exists() { return current != nullptr; }

void Engine::Step(double seconds) {
  // Whoever turns the frames draws each one before the next, when taps may come in.
  if (!handOverReported_) taps_.Refresh(time_);
  deltaTime_ = seconds;
  time_ += seconds;
  ++frameCount_;
  RunPosted();
  RunUpdates();
  routines_.ResumeDue();
  FreeDestroyed();
}

void Engine::NoteHandedToView(double secondsIntoFrame) { taps_.Refresh(time_ + secondsIntoFrame); }

void Engine::Post(std::function<void()> call) {
  const std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(call));
}

void Engine::FreeAtFrameEnd(std::shared_ptr<void> object) {
  destroyed_.push_back(std::move(object));
}

void Engine::Quit() {
  if (std::exchange(quit_, true)) return;
  for (Component* component : root_->FindAll<Component>()) {
    Guard(component->GetName(), [component] { component->OnApplicationQuit(); });
  }
}

void Engine::ScheduleUpdates(Component& component) {
  if (component.wantsUpdates_ && !std::exchange(component.inUpdateList_, true)) {
    updating_.emplace_back(&component);
  }
}

void Engine::RunPosted() {
  std::vector<std::function<void()>> calls;
  {
    const std::lock_guard lock(postedMutex_);
    calls.swap(posted_);
  }
  for (const auto& call : calls) Guard("posted call", call);
}

void Engine::RunUpdates() {
  // By index: components that come on show now are first updated in the next frame.
  for (std::size_t i = 0, count = updating_.size(); i < count; ++i) {
    Component* component = updating_[i].Get();
    if (!component || !component->IsShown()) continue;
    Guard(component->GetName(), [component] { component->Update(); });
  }
  std::erase_if(updating_, [](const Ref<Component>& entry) {
    Component* component = entry.Get();
    if (!component) return true;
    component->inUpdateList_ = component->wantsUpdates_ && component->IsShown();
    return !component->inUpdateList_;
  });
}

void Engine::FreeDestroyed() {
  // Freeing one object may destroy more.
  while (!destroyed_.empty()) std::exchange(destroyed_, {}).clear();
}

void Engine::LogFailure(std::string_view where, const std::exception& failure) const {
  services_.log.Write(LogLevel::Error, fmt::format("{}: {}", where, failure.what()));
}

}  // namespace idle
