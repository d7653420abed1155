#include "engine/TapGuard.h"

#include <algorithm>
#include <utility>

#include "engine/Node.h"

namespace idle {

void TapGuard::Refresh(double now) {
  for (const Ref<Node>& node : std::exchange(awaiting_, {})) {
    if (Node* still = node.Get()) still->NoteRefresh(now);
  }
}

void TapGuard::Await(Node& node) { awaiting_.emplace_back(&node); }

bool TapGuard::Admits(const Node& node, double now) const {
  double arrived = kLongAgo;
  for (const Node* part = &node; part; part = part->Parent()) {
    arrived = std::max(arrived, part->ArrivedAt(now));
  }
  const double settle = Node::SettleSeconds();
  if (now - lastTap_ >= settle) return now - arrived >= settle;
  return arrived < burstStart_;
}

void TapGuard::NoteTap(double now) {
  if (now - lastTap_ >= Node::SettleSeconds()) burstStart_ = now;
  lastTap_ = now;
}

}  // namespace idle
