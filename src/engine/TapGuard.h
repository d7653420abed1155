#pragma once

#include <limits>
#include <vector>

#include "engine/Ref.h"

namespace idle {

class Node;

// Which controls a tap may reach. A player taps what they have seen: what came on show or moved
// in its list takes no tap until it has stood for the settle time, and none at all from a burst of
// taps that began before it came, however long the burst goes on. A burst is a run of taps, each
// within the settle time of the one before. What counts is what the view showed: a control hidden
// and shown again before the view is next refreshed, as a handler does that redraws its own
// buttons, has not come anew.
class TapGuard {
 public:
  // The view is refreshed: what came on show or moved since the last refresh arrives now.
  void Refresh(double now);
  // The node came on show, left it, or its list changed order; the next refresh looks at it.
  void Await(Node& node);

  // Whether a tap now would reach the node.
  bool Admits(const Node& node, double now) const;
  // Every tap counts towards the burst, taken or not.
  void NoteTap(double now);

 private:
  static constexpr double kLongAgo = -std::numeric_limits<double>::infinity();

  std::vector<Ref<Node>> awaiting_;
  double lastTap_ = kLongAgo;
  double burstStart_ = kLongAgo;
};

}  // namespace idle
