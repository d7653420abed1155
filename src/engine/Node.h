#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace idle {

// A point or an extent in canvas units (the canvas is 540 wide). y points up.
struct Vector2 {
  double x = 0;
  double y = 0;

  bool operator==(const Vector2&) const = default;
  Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
  Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
  Vector2 operator*(double factor) const { return {x * factor, y * factor}; }
};

// Where a node that the game itself moves (a unit, an effect, a toast) stands: its centre,
// relative to its parent's centre. All other nodes are laid out by their views.
struct Placement {
  Vector2 position;
  Vector2 size;
  double scale = 1;
  double rotation = 0;  // degrees, anticlockwise
  double alpha = 1;
};

// Whoever draws a node.
class NodeObserver {
 public:
  virtual void OnStateChanged() = 0;
  virtual void OnPlacementChanged() = 0;
  // A child came, went, or was switched on or off.
  virtual void OnChildrenChanged() = 0;
  virtual void OnNodeDestroyed() = 0;

 protected:
  ~NodeObserver() = default;
};

// A named element of the scene tree. A child is either a member of its parent,
//
//   Text Txt_Fee{this, "Txt_Fee"};
//
// or made and owned through Add, which needs only a forward declaration in the header:
//
//   Panel_Refine& refine_;   // : refine_(Add<Panel_Refine>("Panel_Refine"))
class Node : public Tracked {
 public:
  Node(Node* parent, std::string name);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // The tree.
  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Node* Parent() const { return parent_; }
  const std::vector<Node*>& Children() const { return children_; }
  std::string Path() const;
  // The descendant at a path of names such as "UIRoot/Top", or null.
  Node* Find(std::string_view path) const;
  // This node and its descendants of a type, hidden ones included, parents first.
  template <class T>
  std::vector<T*> FindAll();
  template <class T>
  T* FindFirst();

  // Makes T(this, name, args...). It is set up at once if this node is on show.
  template <class T, class... Args>
  T& Add(std::string name, Args&&... args) {
    auto child = std::make_unique<T>(this, std::move(name), std::forward<Args>(args)...);
    T& made = *child;
    Adopt(std::move(child));
    return made;
  }
  // The same for a node that starts switched off, and so is not set up until it is first shown.
  template <class T>
  T& AddInactive(std::string name) {
    auto child = std::make_unique<T>(this, std::move(name));
    T& made = *child;
    made.SetActive(false);
    Adopt(std::move(child));
    return made;
  }
  // Takes a node made by Add out of the tree now and frees it at the end of the frame.
  void Destroy();
  // Destroys every child that was made by Add.
  void DestroyChildren();

  // A node is on show when it and all its ancestors are active. Nodes are made active.
  void SetActive(bool active);
  bool IsActive() const { return active_; }
  bool IsShown() const { return shown_; }
  // Counts the times that any node came on show or left it, so that a watcher can tell that
  // nothing did since it last looked.
  static std::uint64_t ShownChanges() { return shownChanges_; }
  // The same for any change to what a node shows or where it stands.
  static std::uint64_t DrawnChanges() { return drawnChanges_; }

  // What comes on show or moves in its list under a finger takes no tap for a moment, so that a
  // burst of taps meant for one thing does not land on what takes its place (see TapGuard).
  // About a third of a second, and a whole number of the 1/32 s frames that tests turn.
  static constexpr double kSettleSeconds = 0.3125;
  // The moment in force: kSettleSeconds unless set otherwise, as by a tour that only takes
  // pictures and has no finger to guard against, so that its taps let no game time pass.
  static double SettleSeconds() { return settleSeconds_; }
  static void SetSettleSeconds(double seconds) { settleSeconds_ = seconds; }
  // Whether a tap now would reach this node: nothing covers it, and it and its ancestors have
  // stood on show, in place and uncovered for that long, and since before the burst of taps that a
  // tap now would belong to.
  bool IsSettled() const;
  // What the node shows is new to the player, as a question asked anew is, though the node stood
  // on show: for taps it comes anew at the next refresh. A change that the player follows as they
  // tap, as a cost that rises or a count that goes down, is no such thing.
  void ComeAnew();

  // Where a window lies among the others, as the stage draws them and as taps find them (see
  // StackPlace).
  //
  // Outside the top layer, this window lies above those that do not open on top, the later opened
  // over the earlier, as a dialog does; the windows inside it lie with it.
  void SetOpensOnTop(bool onTop) { opensOnTop_ = onTop; }
  // The windows in this part of the tree lie above all others, in the order of the tree, as those
  // of the top layer of the interface do.
  void SetTopLayer(bool top) { topLayer_ = top; }
  // This part of the tree lies above every window outside it, as an open list does.
  void SetAboveCovers(bool above) { aboveCovers_ = above; }

  // What a tap may reach. A cover's view takes every tap over what lies below it, as a dialog's or
  // an open list's does: all that is on show outside it and lies lower. When a cover leaves show,
  // what it covered comes anew.
  void SetCovering(bool covering) { covering_ = covering; }
  bool IsCovering() const { return covering_; }
  // The cover's view leaves this part of the tree free, as a screen between the bars leaves the
  // top bar: the part takes taps while the cover is open, and nothing in it comes anew as it
  // closes.
  void LeaveUncovered(const Node& part) { uncovered_ = &part; }
  // Whether the node lies in the part of the tree that this cover leaves free.
  bool LeavesUncovered(const Node& node) const;

  const Placement& GetPlacement() const { return placement_; }
  void SetPosition(Vector2 position) { Place(placement_.position, position); }
  void SetSize(Vector2 size) { Place(placement_.size, size); }
  void SetScale(double scale) { Place(placement_.scale, scale); }
  void SetRotation(double degrees) { Place(placement_.rotation, degrees); }
  void SetAlpha(double alpha) { Place(placement_.alpha, alpha); }

  // Runs up to the first wait at once, and goes on, on show or not, until this node is freed.
  RoutineHandle StartRoutine(Routine routine);

  NodeObserver* Observer() const { return observer_; }
  void SetObserver(NodeObserver* observer) { observer_ = observer; }

  // For a window, the view that draws it: a path under assets/qml without the extension.
  std::string View;

 protected:
  // Stores a piece of drawn state. Returns whether it changed.
  template <class T>
  bool Change(T& field, T value) {
    if (field == value) return false;
    field = std::move(value);
    ++drawnChanges_;
    if (observer_) observer_->OnStateChanged();
    return true;
  }

 private:
  friend class Engine;
  friend class StackPlace;
  friend class TapGuard;

  template <class T>
  void Place(T& field, T value) {
    if (field == value) return;
    field = value;
    ++drawnChanges_;
    if (observer_) observer_->OnPlacementChanged();
  }

  void Adopt(std::unique_ptr<Node> child);
  void Detach();
  void NotifyParent() const;
  void RefreshShown();
  void SpreadShown(std::vector<Node*>& appeared);
  virtual void OnShownChanged() {}
  virtual void OnSubtreeShown() {}
  // Whether a view lays out the active children one after another, so that each moves when one
  // before it comes, goes, or is switched on or off.
  virtual bool LaysOutInOrder() const { return false; }
  void OnOrderChanged();
  // Among the active children of its parent, as the view lays them out.
  std::size_t PlaceInOrder() const;

  // What the view showed at its last refresh, against which the next one tells what arrived.
  void AwaitRefresh();
  void NoteRefresh(double now);
  // When the node last came on show or moved; now if it did since the view was last refreshed.
  double ArrivedAt(double now) const;

  std::string name_;
  Node* parent_;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Node>> owned_;
  NodeObserver* observer_ = nullptr;
  Placement placement_;
  // Engine time at which the node last came on show or moved.
  double arrivedAt_ = 0;
  std::size_t placeAtRefresh_ = 0;
  bool active_ = true;
  bool shown_ = false;
  bool shownAtRefresh_ = false;
  bool awaitingRefresh_ = false;
  bool renewed_ = false;
  bool covering_ = false;
  bool opensOnTop_ = false;
  bool topLayer_ = false;
  bool aboveCovers_ = false;
  Ref<const Node> uncovered_;
  // For a window that opens on top, when it came on show: a later one lies over it.
  std::uint64_t openedAs_ = 0;
  static inline std::uint64_t openings_ = 0;
  static inline std::uint64_t shownChanges_ = 0;
  static inline std::uint64_t drawnChanges_ = 0;
  static inline double settleSeconds_ = kSettleSeconds;
};

// A node with behaviour. When a part of the tree comes on show, each component in it gets Awake
// (the first time) and OnEnable, parents first; then each gets Start (the first time).
// Wire a component's own widgets in its constructor, and clean up in its destructor.
class Component : public Node {
 public:
  using Node::Node;

  // Called on every component, hidden ones too, when the program is about to end.
  virtual void OnApplicationQuit() {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}

 private:
  friend class Engine;

  // Called each frame while on show. A component that does not override it is called only once.
  virtual void Update() { wantsUpdates_ = false; }
  void OnShownChanged() final;
  void OnSubtreeShown() final;

  bool awake_ = false;
  bool started_ = false;
  bool wantsUpdates_ = true;
  bool inUpdateList_ = false;
};

template <class T>
std::vector<T*> Node::FindAll() {
  std::vector<T*> found;
  for (std::vector<Node*> open{this}; !open.empty();) {
    Node* node = open.back();
    open.pop_back();
    if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    open.insert(open.end(), node->children_.rbegin(), node->children_.rend());
  }
  return found;
}

template <class T>
T* Node::FindFirst() {
  if (auto* match = dynamic_cast<T*>(this)) return match;
  for (Node* child : children_) {
    if (auto* match = child->FindFirst<T>()) return match;
  }
  return nullptr;
}

}  // namespace idle
