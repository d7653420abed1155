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
  return parent_ && parent_->parent_ ? parent_->Path() + "/" + name_ : name_;
}

Node* Node::Find(std::string_view path) const {
  const auto slash = path.find('/');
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
  const double now = Engine::Get().Time();
  for (const Node* node = this; node; node = node->parent_) {
    if (now - node->arrivedAt_ < settleSeconds_) return false;
  }
  return true;
}

void Node::MarkArrived() { arrivedAt_ = Engine::Get().Time(); }

void Node::Destroy() {
  if (!parent_) return;
  auto& siblings = parent_->owned_;
  const auto self = std::find_if(siblings.rbegin(), siblings.rend(),
                                 [this](const auto& node) { return node.get() == this; });
  if (self == siblings.rend())
    throw std::logic_error("a member node cannot be destroyed: " + name_);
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
  const auto self = std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base();
  const auto index = static_cast<std::size_t>(self - siblings.begin());
  siblings.erase(self);
  NotifyParent();
  parent_->OnChildShifted(index);
  parent_ = nullptr;
}

void Node::NotifyParent() const {
  if (parent_ && parent_->observer_) parent_->observer_->OnChildrenChanged();
}

void Node::SetActive(bool active) {
  if (Change(active_, active)) {
    NotifyParent();
    if (parent_) {
      const auto& siblings = parent_->children_;
      parent_->OnChildShifted(std::ranges::find(siblings, this) - siblings.begin() + 1);
    }
  }
  RefreshShown();
}

void Node::RefreshShown() {
  std::vector<Node*> appeared;
  SpreadShown(appeared);
  for (Node* node : appeared) {
    if (node->shown_) node->OnSubtreeShown();
  }
}

void Node::SpreadShown(std::vector<Node*>& appeared) {
  if (!Change(shown_, active_ && parent_ && parent_->shown_)) return;
  ++shownChanges_;
  if (shown_) {
    MarkArrived();
    appeared.push_back(this);
  }
  OnShownChanged();
  const auto snapshot = children_;
  for (Node* child : snapshot) child->SpreadShown(appeared);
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
  if (!std::exchange(awake_, true)) engine.Guard(GetName(), [this] { Awake(); });
  if (IsShown()) engine.Guard(GetName(), [this] { OnEnable(); });
}

void Component::OnSubtreeShown() {
  if (!std::exchange(started_, true)) Engine::Get().Guard(GetName(), [this] { Start(); });
}

}  // namespace idle
