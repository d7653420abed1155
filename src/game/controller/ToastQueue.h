#pragma once

#include <deque>

#include "core/events/ShellEvents.h"
#include "engine/Node.h"

namespace idle {

// The toasts waiting to be shown. They start one by one, a fifth of a second apart. A toast equal
// to the one that started last, while that is still on show and none waits, starts that one afresh
// instead, so that a burst of like taps leaves one toast and not a column of them.
class ToastQueue {
 public:
  // Toasts wait until they have a node to appear under.
  void ShowUnder(Node& parent) { parent_ = &parent; }

  void Add(const ShowGameMsgEvent& toast);
  void ShowNextToast();

 private:
  bool RenewsLast(const ShowGameMsgEvent& toast);
  void Rise(const ShowGameMsgEvent& toast);

  Ref<Node> parent_;
  std::deque<ShowGameMsgEvent> waiting_;
  double lastShowTime_ = 0;
  // The toast that started last, and its rise.
  Ref<Node> last_;
  ShowGameMsgEvent lastToast_;
  RoutineHandle lastRise_;
};

}  // namespace idle
