/*
 * Reduces a node's position in the tree to a value that compares field by field: plane, top layer,
 * opening number, then the path of sibling indexes. The plane and the top layer come from the node
 * and its ancestors; the rest starts at the nearest node that names a view, so a control lies
 * where its window does. WindowsOnShow works out each window's place once and sorts by it.
 */
#include "engine/Stacking.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/Node.h"

namespace idle {
namespace {

const Node* WindowOf(const Node& node) {
  const Node* window = &node;
  while (window && window->View.empty()) window = window->Parent();
  return window;
}

void CollectWindows(Node& node, std::vector<Node*>& windows) {
  if (!node.View.empty()) windows.push_back(&node);
  for (Node* child : node.Children()) {
    if (child->IsShown()) CollectWindows(*child, windows);
  }
}

}  // namespace

StackPlace StackPlace::Of(const Node& node) {
  StackPlace place;
  for (const Node* part = &node; part; part = part->parent_) {
    place.plane_ += part->aboveCovers_ ? 1 : 0;
    place.inTopLayer_ = place.inTopLayer_ || part->topLayer_;
  }
  const Node* window = WindowOf(node);
  if (!window) return place;
  // A window inside a dialog lies with that dialog: over it, and under what lies over it.
  for (const Node* part = window; part && !place.inTopLayer_; part = part->parent_) {
    // The nearest ancestor that opens on top decides, so a dialog inside a dialog counts by its
    // own opening.
    if (!part->opensOnTop_) continue;
    place.opened_ = part->openedAs_;
    break;
  }
  for (const Node* part = window; part->parent_; part = part->parent_) {
    const auto& siblings = part->parent_->children_;
    place.branches_.push_back(static_cast<std::size_t>(
        std::distance(siblings.begin(), std::ranges::find(siblings, part))));
  }
  // Gathered from the window up, then reversed, so that comparison starts at the root: {0, 2} lies
  // below its child {0, 2, 0}, and both below {0, 3}.
  std::ranges::reverse(place.branches_);
  return place;
}

std::vector<Node*> StackPlace::WindowsOnShow(Node& root) {
  std::vector<Node*> found;
  if (root.IsShown()) CollectWindows(root, found);
  std::vector<std::pair<StackPlace, Node*>> placed;
  placed.reserve(found.size());
  for (Node* window : found) placed.emplace_back(Of(*window), window);
  // No two windows share a place: their places in the tree differ.
  std::ranges::sort(placed, {}, &std::pair<StackPlace, Node*>::first);
  std::vector<Node*> windows;
  windows.reserve(placed.size());
  for (const auto& [place, window] : placed) windows.push_back(window);
  return windows;
}

}  // namespace idle
