#pragma once

#include <deque>

#include "core/events/ShellEvents.h"
#include "engine/Node.h"

namespace idle {

// The toasts waiting to be shown. They start one by one, a fifth of a second apart.
class ToastQueue {
 public:
  // Toasts wait until they have a node to appear under.
  void ShowUnder(Node& parent) { parent_ = &parent; }

  void Add(const ShowGameMsgEvent& toast);
  void ShowNextToast();

 private:
  Ref<Node> parent_;
  std::deque<ShowGameMsgEvent> waiting_;
  double lastShowTime_ = 0;
};

}  // namespace idle
