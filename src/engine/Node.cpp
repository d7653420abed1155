/*
 * Keeps a tree of named nodes and works out from their active flags which are on show. Adopt,
 * SetActive and Destroy all go through RefreshShown, which spreads the new state from parent to
 * child and only then lets the nodes that appeared start. Changes that matter for taps queue a
 * node through AwaitRefresh; NoteRefresh later stamps its arrival time, and ArrivedAt answers for
 * the time in between. children_ lists every child in order, owned_ only those that came through
 * Adopt.
 */
#include "engine/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"

namespace idle {

Node::Node(Node* parent, std::string name) : name_(std::move(name)), parent_(parent) {
  if (parent_) parent_->children_.push_back(this);
}

Node::~Node() {
  // One by one: a child's destructor may destroy a sibling.
  while (!owned_.empty()) {
    const auto child = std::move(owned_.back());
    owned_.pop_back();
  }
  if (observer_) observer_->OnNodeDestroyed();
  Detach();
}

std::string Node::Path() const {
  // The root's name is left out: a node "Top" in "UIRoot", itself a child of the root, gives
  // "UIRoot/Top".
  return parent_ && parent_->parent_ ? parent_->Path() + "/" + name_ : name_;
}

Node* Node::Find(std::string_view path) const {
  const auto slash = path.find('/');
  // Among children of the same name the first is taken, and the search does not come back to try
  // the others.
  const auto child = std::ranges::find(children_, path.substr(0, slash), &Node::name_);
  if (child == children_.end()) return nullptr;
  return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

void Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *owned_.emplace_back(std::move(child));
  adopted.NotifyParent();
  adopted.RefreshShown();
}

bool Node::IsSettled() const {
  Engine& engine = Engine::Get();
  return engine.Taps().Admits(*this, engine.Time());
}

void Node::ComeAnew() {
  renewed_ = true;
  AwaitRefresh();
}

void Node::Destroy() {
  // The root has no parent, and neither has a node already destroyed, so a second call does
  // nothing.
  if (!parent_) return;
  auto& siblings = parent_->owned_;
  const auto self = std::find_if(siblings.rbegin(), siblings.rend(),
                                 [this](const auto& node) { return node.get() == this; });
  if (self == siblings.rend())
    throw std::logic_error("a member node cannot be destroyed: " + name_);
  // The engine takes ownership before the node leaves the list, so this object outlives the lines
  // below, which still run its hide hooks.
  Engine::Get().FreeAtFrameEnd(std::move(*self));
  siblings.erase(std::next(self).base());
  Detach();
  RefreshShown();
}

void Node::DestroyChildren() {
  while (!owned_.empty()) owned_.back()->Destroy();
}

void Node::Detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base());
  NotifyParent();
  parent_->OnOrderChanged();
  parent_ = nullptr;
}

void Node::NotifyParent() const {
  if (parent_ && parent_->observer_) parent_->observer_->OnChildrenChanged();
}

void Node::SetActive(bool active) {
  if (Change(active_, active)) {
    NotifyParent();
    if (parent_) parent_->OnOrderChanged();
  }
  RefreshShown();
}

void Node::RefreshShown() {
  std::vector<Node*> appeared;
  SpreadShown(appeared);
  for (Node* node : appeared) {
    // A hook run earlier in this loop may have hidden the node again.
    if (node->shown_) node->OnSubtreeShown();
  }
}

void Node::SpreadShown(std::vector<Node*>& appeared) {
  // A detached node has no parent and so counts as hidden. Where the state stays the same, the
  // walk goes no deeper.
  if (!Change(shown_, active_ && parent_ && parent_->shown_)) return;
  ++shownChanges_;
  AwaitRefresh();
  // Closed and opened again before the view was refreshed, it keeps its place.
  if (shown_ && opensOnTop_ && (!shownAtRefresh_ || openedAs_ == 0)) openedAs_ = ++openings_;
  if (covering_) Engine::Get().Taps().NoteCover(*this);
  if (parent_) parent_->OnOrderChanged();
  if (shown_) appeared.push_back(this);
  OnShownChanged();
  // A copy, because the hooks of one child may add or destroy others during the loop.
  const auto snapshot = children_;
  for (Node* child : snapshot) child->SpreadShown(appeared);
}

void Node::OnOrderChanged() {
  if (LaysOutInOrder() && shown_) AwaitRefresh();
}

// Counts the active siblings before this one: if the first is active and the second is off, the
// third has place 1. There must be a parent.
std::size_t Node::PlaceInOrder() const {
  const auto& siblings = parent_->children_;
  const auto before =
      std::ranges::count_if(siblings.begin(), std::ranges::find(siblings, this), &Node::IsActive);
  return static_cast<std::size_t>(before);
}

void Node::AwaitRefresh() {
  if (!std::exchange(awaitingRefresh_, true)) Engine::Get().Taps().Await(*this);
}

void Node::NoteRefresh(double now) {
  awaitingRefresh_ = false;
  if (shown_ && (!shownAtRefresh_ || renewed_)) arrivedAt_ = now;
  renewed_ = false;
  shownAtRefresh_ = shown_;
  if (!LaysOutInOrder()) return;
  std::size_t place = 0;
  for (Node* child : children_) {
    // With three active children at places 0, 1 and 2, switching off the first moves the others to
    // 0 and 1, and both arrive now. The old place is replaced for hidden children too.
    if (std::exchange(child->placeAtRefresh_, place) != place && child->shown_) {
      child->arrivedAt_ = now;
    }
    if (child->active_) ++place;
  }
}

// Applies the tests of NoteRefresh to changes still waiting for a refresh, but stores nothing.
double Node::ArrivedAt(double now) const {
  if (shown_ && (!shownAtRefresh_ || renewed_)) return now;
  const bool mayHaveMoved = parent_ && parent_->awaitingRefresh_ && parent_->LaysOutInOrder();
  if (mayHaveMoved && PlaceInOrder() != placeAtRefresh_) return now;
  return arrivedAt_;
}

bool Node::LeavesUncovered(const Node& node) const {
  const Node* free = uncovered_.Get();
  // Climbs from the node towards the root. With no free part set, or one that is gone, the loop
  // does not run.
  for (const Node* part = &node; free && part; part = part->parent_) {
    if (part == free) return true;
  }
  return false;
}

RoutineHandle Node::StartRoutine(Routine routine) {
  return Engine::Get().Routines().Start(*this, std::move(routine));
}

void Component::OnShownChanged() {
  Engine& engine = Engine::Get();
  if (!IsShown()) {
    engine.Guard(GetName(), [this] { OnDisable(); });
    return;
  }
  engine.ScheduleUpdates(*this);
  // The flag is set before the call, so an Awake that throws is logged and not tried again. Awake
  // may also hide the component, hence the second look at IsShown.
  if (!std::exchange(awake_, true)) engine.Guard(GetName(), [this] { Awake(); });
  if (IsShown()) engine.Guard(GetName(), [this] { OnEnable(); });
}

void Component::OnSubtreeShown() {
  if (!std::exchange(started_, true)) Engine::Get().Guard(GetName(), [this] { Start(); });
}

}  // namespace idle
