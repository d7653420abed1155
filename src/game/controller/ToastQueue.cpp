/*
 * Shows queued messages as nodes that rise, pause and then destroy themselves. Add either restarts
 * the toast on show or queues the message and tries to start the front one at once. ShowNextToast
 * does nothing within 0.2 seconds of the last start or without a parent, so it has to be called
 * again later for whatever still waits.
 */
#include "game/controller/ToastQueue.h"

#include "core/Dialog_Msg.h"
#include "core/text/StringHelper.h"
#include "engine/Engine.h"
#include "engine/Tween.h"

namespace idle {
namespace {

constexpr double kSecondsApart = 0.2;
constexpr double kRiseSeconds = 1;
constexpr double kStaySeconds = 0.5;
constexpr Vector2 kStart{0, 200};
constexpr Vector2 kEnd{0, 300};

const char* ColorOf(ToastTypeEnum type) {
  if (type == ToastTypeEnum::Failure) return "FF0000";
  return type == ToastTypeEnum::Success ? "CBFFC1" : "FFFFFF";
}

Routine RiseAndGo(Ref<Node> toast) {
  co_await MoveTo(toast, kEnd, kRiseSeconds);
  co_await WaitSeconds(kStaySeconds);
  toast->Destroy();
}

}  // namespace

void ToastQueue::Add(const ShowGameMsgEvent& toast) {
  if (RenewsLast(toast)) return;
  waiting_.push_back(toast);
  ShowNextToast();
}

bool ToastQueue::RenewsLast(const ShowGameMsgEvent& toast) {
  if (!waiting_.empty() || !last_ || !last_->IsShown() || toast.Content != lastToast_.Content ||
      toast.ToastType != lastToast_.ToastType) {
    return false;
  }
  // The old routine has to stop first: left running, it would destroy the node in the middle of
  // its new rise.
  lastRise_.Stop();
  Rise(toast);
  return true;
}

void ToastQueue::ShowNextToast() {
  if (waiting_.empty() || !parent_) return;
  const double now = Engine::Get().Time();
  if (now - lastShowTime_ <= kSecondsApart) return;
  lastShowTime_ = now;

  const auto next = std::move(waiting_.front());
  waiting_.pop_front();
  auto& toast = parent_->Add<Dialog_Msg>("Toast");
  toast.tmp_Msg_Content.SetText(StringHelper::Colored(ColorOf(next.ToastType), next.Content));
  last_ = &toast;
  Rise(next);
}

void ToastQueue::Rise(const ShowGameMsgEvent& toast) {
  lastToast_ = toast;
  last_->SetPosition(kStart);
  lastRise_ = last_->StartRoutine(RiseAndGo(last_));
}

}  // namespace idle
