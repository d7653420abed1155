#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/Signal.h"

// Widgets are plain state that a view draws. Operations named for what a player does (Tap, Type,
// Choose, Slide, Press ...) are the input side: they do nothing on a widget that is not on show
// or not interactable, and an exception in a handler is logged. A tap (a button's, a toggle's,
// opening a dropdown and choosing in its list, a slide, the press that begins a drag) also does
// nothing until what it lands on has settled (see Node::IsSettled).
namespace idle {

// A node with a text (it may hold colour tags) and a colour.
class Widget : public Node {
 public:
  Widget(Node* parent, std::string name, std::string text = {})
      : Node(parent, std::move(name)), text_(std::move(text)) {}

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { Change(text_, std::move(text)); }
  // "RRGGBB"; empty leaves the colour to the view.
  const std::string& GetColor() const { return color_; }
  void SetColor(std::string color) { Change(color_, std::move(color)); }

 private:
  std::string text_;
  std::string color_;
};

class Text : public Widget {
 public:
  using Widget::Widget;
};

class Image : public Widget {
 public:
  using Widget::Widget;

  // A path under assets/art without the extension; empty shows nothing.
  const std::string& GetSprite() const { return sprite_; }
  void SetSprite(std::string sprite) { Change(sprite_, std::move(sprite)); }

 private:
  std::string sprite_;
};

// A number that a view styles itself by: a cell's quality, a row's state, a grid's width.
class Value : public Widget {
 public:
  using Widget::Widget;

  double Get() const { return value_; }
  void Set(double value) { Change(value_, value); }

 private:
  double value_ = 0;
};

// A widget that takes input.
class Control : public Widget {
 public:
  using Widget::Widget;

  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { Change(interactable_, interactable); }

 protected:
  void Accept(const std::function<void()>& input);
  // A tap on the control, or on a part of it that its view draws elsewhere.
  void AcceptTap(const std::function<void()>& input) { AcceptTapOn(*this, input); }
  void AcceptTapOn(const Node& part, const std::function<void()>& input);

 private:
  bool interactable_ = true;
};

class Button : public Control {
 public:
  using Control::Control;

  void Tap();

  Signal<> OnClick;
};

class Toggle;

// Keeps at most one of its toggles on. A tap does not switch that one off.
class ToggleGroup : public Tracked {
 public:
  Toggle* ActiveToggle() const;
  void SetAllTogglesOff();

 private:
  friend class Toggle;

  std::vector<Ref<Toggle>> toggles_;
};

class Toggle : public Control {
 public:
  using Control::Control;

  bool IsOn() const { return on_; }
  // Notifies only on change; the group's other toggle is told "off" first.
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);
  void SetGroup(ToggleGroup& group);

  void Tap();

  Signal<bool> OnValueChanged;

 private:
  Toggle* OtherActiveToggle() const;

  Ref<ToggleGroup> group_;
  bool on_ = false;
};

class InputField : public Control {
 public:
  // An Integer field keeps only the digits typed, full-width ones as the plain ones, and shows the
  // number that they make, at most kLargestNumber: what a 32-bit whole number holds.
  enum class Content { Any, Integer, Password };
  static constexpr std::int64_t kLargestNumber = std::numeric_limits<std::int32_t>::max();

  InputField(Node* parent, std::string name, Content content = Content::Any)
      : Control(parent, std::move(name)), content_(content) {}

  Content GetContent() const { return content_; }

  // Replaces the text, as typing does; FinishEditing is leaving the field.
  void Type(std::string text);
  void FinishEditing();

  Signal<const std::string&> OnValueChanged;
  Signal<const std::string&> OnEndEdit;

 private:
  Content content_;
};

// A box that shows the chosen option. A tap on it opens its list, "List", which covers everything
// (see Node::SetCovering) until an option is chosen or a tap beside the list closes it. The list
// closes too when the box leaves show.
class Dropdown : public Control {
 public:
  Dropdown(Node* parent, std::string name, std::string text = {});

  const std::vector<std::string>& GetOptions() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  // The index of the chosen option, kept within the options. Setting notifies only on change.
  int GetValue() const { return value_; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  bool IsOpen() const { return list_.IsShown(); }
  // What a tap on an option lands on.
  const Node& List() const { return list_; }
  // A tap on the box.
  void Open();
  // A tap on an option of the open list; it closes the list.
  void Choose(int index);
  // A tap beside the open list.
  void Close();

  Signal<int> OnValueChanged;

 private:
  void OnShownChanged() override;

  Node list_{this, "List"};
  std::vector<std::string> options_;
  int value_ = 0;
};

// A value within a range, 0 to 1 at first: a slider, or a bar when its view takes no input.
class Slider : public Control {
 public:
  using Control::Control;

  double GetMin() const { return min_; }
  double GetMax() const { return max_; }
  void SetRange(double min, double max);
  // Kept within the range; NaN counts as the minimum. Setting notifies only on change.
  double GetValue() const { return value_; }
  void SetValue(double value);

  void Slide(double value);

  Signal<double> OnValueChanged;

 private:
  double min_ = 0;
  double max_ = 1;
  double value_ = 0;
};

// Reports a pointer's way, for things that are dragged. Points are relative to the canvas centre.
class PointerArea : public Control {
 public:
  using Control::Control;

  void Press(Vector2 point);
  void Move(Vector2 point);
  void Release(Vector2 point);

  Signal<Vector2> OnDown;
  Signal<Vector2> OnMove;
  Signal<Vector2> OnUp;
};

// Children that a view lays out one after another, so that each moves when one before it comes,
// goes, or is switched on or off.
class RowList : public Node {
 public:
  using Node::Node;

 private:
  bool LaysOutInOrder() const override { return true; }
};

// A list of like rows, named "0", "1", ... in their order. A view draws the active ones.
template <class Row>
class Rows : public RowList {
 public:
  using RowList::RowList;

  std::size_t size() const { return Children().size(); }
  bool empty() const { return Children().empty(); }
  Row& operator[](std::size_t index) const { return static_cast<Row&>(*Children().at(index)); }
  // A snapshot, safe to walk while rows come and go.
  std::vector<Row*> All() const {
    std::vector<Row*> rows;
    for (Node* child : Children()) rows.push_back(static_cast<Row*>(child));
    return rows;
  }

  // Appends Row(this, name, args...).
  template <class... Args>
  Row& Add(Args&&... args) {
    Row& row = Node::Add<Row>(std::to_string(size()), std::forward<Args>(args)...);
    OnRowAdded(row, static_cast<int>(size()) - 1);
    return row;
  }
  // Keeps the first rows, so that a refilled list stays where it was scrolled to.
  void Resize(std::size_t count) {
    while (size() > count) Children().back()->Destroy();
    while (size() < count) Add();
  }
  void Clear() { DestroyChildren(); }

  // The place to wire a row, once, with its index.
  Signal<Row&, int> OnRowAdded;
};

// A row of toggles of which one is on.
class Tabs : public Rows<Toggle> {
 public:
  Tabs(Node* parent, std::string name, const std::vector<std::string>& labels = {});

  // Makes one tab per label. If none is on then, the first is switched on without notice.
  void SetLabels(const std::vector<std::string>& labels);
  // -1 when there are no tabs.
  int Selected() const;
  void Select(int index) { (*this)[index].SetOn(true); }
  void SelectWithoutNotify(int index) { (*this)[index].SetOnWithoutNotify(true); }

  Signal<int> OnSelect;

 private:
  ToggleGroup group_;
};

}  // namespace idle
