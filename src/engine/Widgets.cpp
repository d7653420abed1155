/*
 * Turns input into state changes and signals. Player input goes through Accept, which drops it
 * when the control is hidden or not interactable; taps first pass AcceptTapOn, which also asks
 * whether the tapped part has settled. Setters called from code skip these checks, and the
 * WithoutNotify variants change state without raising the control's own signal. Toggles share a
 * group that turns the active one off when another goes on, and Tabs builds its selection on that.
 */
#include "engine/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace idle {
namespace {

// The full-width digits that Chinese input methods type are U+FF10 to U+FF19.
constexpr std::string_view kFullWidthDigitLead = "\xEF\xBC";
constexpr unsigned char kFullWidthZeroLast = 0x90;

// The digit of the character at `at`, which it passes: 0 to 9, or -1 for any other character.
int DigitAt(std::string_view text, std::size_t& at) {
  const char plain = text[at];
  if (plain >= '0' && plain <= '9') {
    ++at;
    return plain - '0';
  }
  // The size check keeps a text cut off after the two lead bytes from being read past its end.
  if (text.substr(at, 2) == kFullWidthDigitLead && at + 2 < text.size()) {
    const int digit = static_cast<unsigned char>(text[at + 2]) - kFullWidthZeroLast;
    if (digit >= 0 && digit <= 9) {
      at += 3;
      return digit;
    }
  }
  // Passing one byte is enough for longer characters: their remaining bytes are neither plain
  // digits nor the start of a full-width one.
  ++at;
  return -1;
}

// The digits of a text as the number they make, at most `largest`; empty when there are none.
std::string WholeNumberIn(std::string_view text, std::int64_t largest) {
  bool any = false;
  std::int64_t number = 0;
  for (std::size_t at = 0; at < text.size();) {
    const int digit = DigitAt(text, at);
    if (digit < 0) continue;
    any = true;
    // Capped at each step, so a long text cannot grow the number without bound. With a largest of
    // 999, "12a3" gives 123 and "12345" gives 999.
    number = std::min(number * 10 + digit, largest);
  }
  return any ? std::to_string(number) : std::string();
}

}  // namespace

void Control::Accept(const std::function<void()>& input) {
  if (IsShown() && interactable_) Engine::Get().Guard(Path(), input);
}

void Control::AcceptTapOn(const Node& part, const std::function<void()>& input) {
  Engine& engine = Engine::Get();
  // Asked before NoteTap, which changes the burst times that taps are judged by. A refused tap is
  // still noted.
  const bool settled = part.IsSettled();
  engine.Taps().NoteTap(engine.Time());
  if (settled) Accept(input);
}

void Button::Tap() {
  AcceptTap([this] { OnClick(); });
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (const auto& toggle : toggles_) {
    if (toggle && toggle->Parent() && toggle->IsOn()) return toggle.Get();
  }
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
  if (Toggle* active = ActiveToggle()) active->SetOn(false);
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  // The other toggle goes off first, so its handlers hear false before this one's hear true.
  // Turning off looks for no other toggle, which ends the recursion.
  if (Toggle* other = on ? OtherActiveToggle() : nullptr) other->SetOn(false);
  if (Change(on_, on)) OnValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
  if (Toggle* other = on ? OtherActiveToggle() : nullptr) other->SetOnWithoutNotify(false);
  Change(on_, on);
}

void Toggle::SetGroup(ToggleGroup& group) {
  if (group_ == &group) return;
  if (group_) std::erase(group_->toggles_, this);
  // A group with an active toggle keeps it, and the newcomer goes off without a signal. This is
  // checked before joining, or the newcomer could find itself.
  if (group.ActiveToggle()) Change(on_, false);
  std::erase(group.toggles_, nullptr);
  group.toggles_.emplace_back(this);
  group_ = &group;
}

void Toggle::Tap() {
  AcceptTap([this] {
    // Tapping the active toggle of a group does nothing, so a tap cannot leave the group with none
    // on; outside a group it switches off.
    if (!on_ || !group_) SetOn(!on_);
  });
}

Toggle* Toggle::OtherActiveToggle() const {
  Toggle* active = group_ ? group_->ActiveToggle() : nullptr;
  return active == this ? nullptr : active;
}

void InputField::Type(std::string text) {
  if (content_ == Content::Integer) text = WholeNumberIn(text, kLargestNumber);
  // Compared after the digits are picked out, so a letter typed into "12" changes nothing and
  // raises no signal.
  if (text == GetText()) return;
  Accept([&] {
    SetText(text);
    OnValueChanged(text);
  });
}

void InputField::FinishEditing() {
  Accept([this] { OnEndEdit(std::string(GetText())); });
}

Dropdown::Dropdown(Node* parent, std::string name, std::string text)
    : Control(parent, std::move(name), std::move(text)) {
  list_.SetCovering(true);
  // Its view lies above every window, the top layer's too.
  list_.SetAboveCovers(true);
  list_.SetActive(false);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  Change(options_, std::move(options));
  // Fits the old choice to the new list without a signal: with value 4 and only two options left,
  // it becomes 1.
  SetValueWithoutNotify(value_);
}

void Dropdown::SetValue(int index) {
  const int before = value_;
  SetValueWithoutNotify(index);
  // Compares the clamped result, so an index out of range that lands on the current value raises
  // nothing.
  if (value_ != before) OnValueChanged(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // The size is made signed before 1 is taken off. With no options the upper bound is -1, and the
  // outer maximum brings the value back to 0.
  Change(value_, std::max(0, std::min(index, static_cast<int>(options_.size()) - 1)));
}

void Dropdown::Open() {
  AcceptTap([this] { list_.SetActive(true); });
}

void Dropdown::Choose(int index) {
  if (!IsOpen()) return;
  // Judged on the list, not the dropdown: the list is what the player taps, and it must have
  // settled since it opened.
  AcceptTapOn(list_, [this, index] {
    list_.SetActive(false);
    SetValue(index);
  });
}

void Dropdown::Close() {
  if (!IsOpen()) return;
  AcceptTapOn(list_, [this] { list_.SetActive(false); });
}

void Dropdown::OnShownChanged() {
  // Without this, a list left open would still be active when the dropdown is shown again.
  if (!IsShown()) list_.SetActive(false);
}

void Slider::SetRange(double min, double max) {
  Change(min_, min);
  // Keeps min_ <= max_, which std::clamp requires: a range of 5 to 2 becomes 5 to 5. Refitting the
  // value may raise OnValueChanged.
  Change(max_, std::max(min, max));
  SetValue(value_);
}

void Slider::SetValue(double value) {
  // NaN would pass through std::clamp unchanged, since its comparisons are all false, so it
  // becomes the minimum.
  if (Change(value_, std::isnan(value) ? min_ : std::clamp(value, min_, max_))) {
    OnValueChanged(value_);
  }
}

void Slider::Slide(double value) {
  AcceptTap([this, value] { SetValue(value); });
}

void PointerArea::Press(Vector2 point) {
  AcceptTap([&] { OnDown(point); });
}

void PointerArea::Move(Vector2 point) {
  // Only the press is judged and noted as a tap; moves and releases need just a control that is
  // shown and interactable.
  Accept([&] { OnMove(point); });
}

void PointerArea::Release(Vector2 point) {
  Accept([&] { OnUp(point); });
}

Tabs::Tabs(Node* parent, std::string name, const std::vector<std::string>& labels)
    : Rows(parent, std::move(name)) {
  // Added before SetLabels creates the first rows, so that those tabs also join the group and
  // report their selection.
  OnRowAdded.Add([this](Toggle& tab, int index) {
    tab.SetGroup(group_);
    tab.OnValueChanged.Add([this, index](bool on) {
      if (on) OnSelect(index);
    });
  });
  SetLabels(labels);
}

void Tabs::SetLabels(const std::vector<std::string>& labels) {
  Resize(labels.size());
  for (std::size_t i = 0; i < labels.size(); ++i) (*this)[i].SetText(labels[i]);
  // Covers the first filling and the loss of the selected tab when the list shrinks; OnSelect is
  // not raised.
  if (!empty() && Selected() < 0) SelectWithoutNotify(0);
}

int Tabs::Selected() const {
  for (std::size_t i = 0; i < size(); ++i) {
    if ((*this)[i].IsOn()) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace idle
