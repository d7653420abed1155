#pragma once

#include <limits>
#include <vector>

#include "engine/Ref.h"
#include "engine/Stacking.h"

namespace idle {

class Node;

// Which controls a tap may reach. A player taps what they have seen standing there, uncovered:
//
// - Nothing that a cover lies over takes a tap (see Node::SetCovering): the player cannot reach
//   what a dialog or an open list hides. What lies over what is the order in which the stage
//   draws (see StackPlace), so what the player sees on top takes the tap.
// - What came on show, moved in its list, was uncovered or came anew takes no tap until it has
//   stood for the settle time, and none at all from a burst of taps that began before it came,
//   however long the burst goes on. A burst is a run of taps, each within the settle time of the
//   one before, as a double tap is; the finger comes down where the last tap was, on whatever
//   took that place, and the player has not seen it.
// - What stood since before the burst began, for the settle time, takes every tap of it, however
//   fast: the player taps on at what they see.
//
// What counts is what the view showed: a control hidden and shown again before the view is next
// refreshed, as a handler does that redraws its own buttons, has not come anew; nor has a cover
// that a handler closes and opens again uncovered anything.
class TapGuard {
 public:
  // The view is refreshed: what came on show, moved or was uncovered since the last refresh
  // arrives now.
  void Refresh(double now);
  // The node came on show, left it, or its list changed order; the next refresh looks at it.
  void Await(Node& node);
  // The cover came on show or left it.
  void NoteCover(Node& cover);

  // Whether a tap now would reach the node.
  bool Admits(const Node& node, double now) const;
  // The cover that lies over the node; null when none does.
  const Node* CoverOver(const Node& node) const;
  // The cover on show that lies over all others; null when none is on show.
  const Node* CoverOnTop() const;
  // Every tap counts towards the burst, taken or not.
  void NoteTap(double now);

 private:
  static constexpr double kLongAgo = -std::numeric_limits<double>::infinity();
  static constexpr double kAtNextRefresh = std::numeric_limits<double>::infinity();

  struct ShownCover {
    Ref<Node> node;
    // Where it came on show: a cover being destroyed has no place when it leaves.
    StackPlace place;
  };
  // A cover left show: what lay lower than it comes anew.
  struct Uncovering {
    Ref<Node> cover;
    StackPlace place;
    double at = kAtNextRefresh;
  };

  // When the node or an ancestor last came on show, moved or was uncovered.
  double ArrivalOf(const Node& node, const StackPlace& place, double now) const;
  // An uncovering older than the settle time that no burst still under way began before.
  bool IsSpent(const Uncovering& uncovering, double now) const;

  std::vector<Ref<Node>> awaiting_;
  std::vector<ShownCover> covers_;
  std::vector<Uncovering> uncoverings_;
  double lastTap_ = kLongAgo;
  double burstStart_ = kLongAgo;
};

}  // namespace idle
