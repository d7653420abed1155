#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace idle {

class Node;

// What lies over what on the canvas: the one order in which the stage draws the windows and in
// which a tap finds what lies on top (see TapGuard). A window is a node that names a view; all
// that it holds lies where it does.
//
// - A part of the tree above the windows (Node::SetAboveCovers), as an open list, lies above every
//   window outside it.
// - The windows of the top layer (Node::SetTopLayer) lie above all others, in the order of the
//   tree.
// - Of the others, a window that opens on top (Node::SetOpensOnTop), as a dialog does, lies above
//   those that do not, the later opened over the earlier. The windows inside it lie with it: over
//   it, in the order of the tree, and under what lies over it.
// - The rest lie in the order of the tree: a later one over an earlier, and a window over the one
//   that holds it.
class StackPlace {
 public:
  // Where the node lies: where its window does, raised by the parts above the windows that hold it.
  static StackPlace Of(const Node& node);
  // The windows on show, from the lowest to the highest.
  static std::vector<Node*> WindowsOnShow(Node& root);

  auto operator<=>(const StackPlace&) const = default;

 private:
  int plane_ = 0;
  bool inTopLayer_ = false;
  // For a window below the top layer that opens on top, or lies inside one that does, when that
  // one came on show; 0 for the others.
  std::uint64_t opened_ = 0;
  // The place of the window and of each of its ancestors among its siblings, from the root down.
  std::vector<std::size_t> branches_;
};

}  // namespace idle
