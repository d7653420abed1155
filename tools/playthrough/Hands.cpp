/*
 * Turns a widget path into a tap, a choice or typed text on the running game, and throws where a
 * finger could not reach. Path lookups go through Locate, which searches below whatever Surface
 * finds on top; BeginInput then checks the widget against Surface once more before the input goes
 * ahead. Inputs are counted and the time spent waiting for widgets to settle is summed, until Rest
 * turns the two into game time and sets both back to zero.
 */
#include "playthrough/Hands.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/Engine.h"
#include "headless/HeadlessGame.h"
#include "ui/features/dungeons/screens/DungeonScreen.h"
#include "ui/shell/frame/Dialog_SecondaryConfirmation.h"

namespace idle {
namespace {

constexpr double kSecondsPerInput = 0.2;
// In the order of Page.
constexpr std::array kPageButtons{"btn_Battle", "btn_Bag", "btn_Skill", "btn_Forge", "btn_Tower"};

// The first node on show, parents first, that the test accepts.
Node* FirstShown(Node& node, const auto& accepts) {
  if (accepts(node)) return &node;
  for (Node* child : node.Children()) {
    // An inactive child hides its whole subtree. The node the search starts from is tested without
    // this check.
    if (!child->IsActive()) continue;
    if (Node* found = FirstShown(*child, accepts)) return found;
  }
  return nullptr;
}

template <class Window>
bool Is(const Node& node) {
  return !node.View.empty() && dynamic_cast<const Window*>(&node);
}

}  // namespace

void Hands::GoTo(Page page) {
  CloseDialogs();
  Tap(kPageButtons.at(static_cast<std::size_t>(page)));
}

bool Hands::OpenFeature(std::string_view button) {
  GoTo(Page::Bag);
  return TryTap(fmt::format("Features/{}", button));
}

void Hands::CloseDialog() {
  Node& dialog = Surface();
  if (!Is<Dialog>(dialog)) return;
  Tap(dynamic_cast<Button&>(*dialog.Find("Btn_Close")));
  // CloseDialogs repeats until no dialog is on top, so a dialog that stayed open would keep it
  // looping for ever without this throw.
  if (dialog.IsShown()) throw std::logic_error(dialog.Path() + " does not close");
}

void Hands::CloseDialogs() {
  while (Is<Dialog>(Surface())) CloseDialog();
}

bool Hands::Confirm() { return Is<Dialog_SecondaryConfirmation>(Surface()) && TryTap("Btn_OK"); }

bool Hands::IsInDungeon() { return FirstShown(WidgetDriver::Root(), Is<DungeonScreen>); }

void Hands::Tap(std::string_view path) { Tap(At<Control>(path)); }

void Hands::Tap(Control& control) {
  BeginInput(control);
  // The wait lets the game run, which may destroy the control. WaitUntilSettled throws in that
  // case, so the reference still holds in the lines below.
  WaitUntilSettled(control);
  if (auto* toggle = dynamic_cast<Toggle*>(&control)) return toggle->Tap();
  // A control that is neither a Toggle nor a Button makes this cast throw std::bad_cast.
  dynamic_cast<Button&>(control).Tap();
}

bool Hands::TryTap(std::string_view path) {
  auto* control = Find<Control>(path);
  if (!control || !control->IsInteractable()) return false;
  Tap(*control);
  return true;
}

void Hands::SetToggle(std::string_view path, bool on) {
  // A toggle that already stands right is left alone, so it costs no input and keeps the last
  // toast.
  if (auto& toggle = At<Toggle>(path); toggle.IsOn() != on) Tap(toggle);
}

void Hands::Choose(std::string_view path, int option) {
  auto& list = At<Dropdown>(path);
  BeginInput(list);
  WaitUntilSettled(list);
  list.Choose(option);
}

void Hands::Type(std::string_view path, std::string text) {
  auto& field = At<InputField>(path);
  BeginInput(field);
  field.Type(std::move(text));
  field.FinishEditing();
}

bool Hands::CanTap(std::string_view path) {
  const auto* control = Find<Control>(path);
  return control && control->IsInteractable();
}

std::string Hands::TextOf(std::string_view path) {
  return WithoutColorTags(At<Widget>(path).GetText());
}

int Hands::RowCount(std::string_view path) {
  const Node* list = Locate(path);
  return list ? static_cast<int>(list->Children().size()) : 0;
}

std::string Hands::Toast() const { return game_.LastToast(); }

void Hands::Wait(double seconds) { game_.Advance(seconds); }

bool Hands::WaitUntil(const std::function<bool()>& condition, double maxSeconds) {
  return game_.AdvanceUntil(condition, maxSeconds);
}

void Hands::Rest() {
  // Ten inputs owe 2 s; if 0.5 s went by while waiting for widgets, 1.5 s is left to pass. Waiting
  // longer than the inputs owe gives a negative number, which the next line raises to zero.
  const double owed = std::exchange(inputs_, 0) * kSecondsPerInput - std::exchange(waited_, 0);
  Wait(std::max(owed, 0.0));
}

// The time spent looking is part of what the input takes.
void Hands::WaitUntilSettled(Control& control) {
  const Ref<Control> aimed = &control;
  const double start = Engine::Get().Time();
  // The condition also ends the wait when the control is gone. Running out of time is no error: a
  // control still unsettled then receives its input all the same.
  WaitUntil([&] { return !aimed || aimed->IsSettled(); }, 2 * Node::SettleSeconds());
  waited_ += Engine::Get().Time() - start;
  if (!aimed) OutOfReach("a widget that went while it was aimed at");
}

// A dialog that opened later lies on top, so their order is kept from one look to the next.
Node& Hands::Surface() {
  std::erase_if(openDialogs_,
                [](const Ref<Node>& dialog) { return !dialog || !dialog->IsShown(); });
  Node* surface = &WidgetDriver::Root();
  // The test returns false for each node so that the walk covers the whole tree; its result is not
  // used. Dialogs not seen before are appended, which keeps the newest at the back.
  FirstShown(*surface, [&](Node& node) {
    const auto same = [&](const Ref<Node>& dialog) { return &*dialog == &node; };
    if (Is<DungeonScreen>(node)) surface = &node;
    if (Is<Dialog>(node) && std::ranges::none_of(openDialogs_, same)) openDialogs_.push_back(&node);
    return false;
  });
  return openDialogs_.empty() ? *surface : *openDialogs_.back();
}

Node* Hands::Locate(std::string_view path) {
  Node& surface = Surface();
  for (const bool allowGaps : {false, true}) {
    const auto fits = [&](const Node& node) { return FitsPath(node, path, allowGaps); };
    if (Node* found = FirstShown(surface, fits)) return found;
  }
  return nullptr;
}

void Hands::BeginInput(Control& control) {
  const Node* const surface = &Surface();
  // Climbing from the control must meet the surface. A widget on a page below an open dialog never
  // does, even if it is itself shown and enabled.
  const Node* above = &control;
  while (above && above != surface) above = above->Parent();
  if (!above || !control.IsShown() || !control.IsInteractable()) OutOfReach(control.Path());
  game_.ClearToasts();
  ++inputs_;
}

void Hands::OutOfReach(std::string_view what) {
  throw std::logic_error(fmt::format("{} is out of reach in {}", what, Surface().Path()));
}

}  // namespace idle
