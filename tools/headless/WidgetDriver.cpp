/*
 * Turns a path into one node and then plays input on it. BestFits ranks the nodes under the root,
 * RequireFits refuses an empty result, Locate refuses several and LocateShown a hidden one; Usable
 * then adds the checks that input needs. A wait turns frames, which can change what a path fits,
 * so the methods look the path up again afterwards instead of keeping a node.
 */
#include "headless/WidgetDriver.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Widgets.h"

namespace idle {
namespace {

std::vector<Node*> BestFits(std::string_view path) {
  auto nodes = WidgetDriver::Root().FindAll<Node>();
  std::erase_if(nodes, [&](const Node* node) { return !FitsPath(*node, path, true); });
  // Narrows the candidates only if at least one passes, so that a preference can break a tie but
  // never empties the list.
  const auto prefer = [&](const auto& better) {
    if (std::ranges::any_of(nodes, better)) std::erase_if(nodes, std::not_fn(better));
  };
  // The order matters: a hidden node that fits without gaps beats a shown one that fits only with
  // gaps.
  prefer([&](const Node* node) { return FitsPath(*node, path, false); });
  prefer([](const Node* node) { return node->IsShown(); });
  return nodes;
}

std::vector<Node*> RequireFits(std::string_view path) {
  auto nodes = BestFits(path);
  if (nodes.empty()) throw std::logic_error(fmt::format("there is no {}", path));
  return nodes;
}

template <class T>
T& Usable(std::string_view path) {
  auto& control = WidgetDriver::Shown<T>(path);
  if (!control.IsInteractable()) throw std::logic_error(fmt::format("{} is disabled", path));
  if (const Node* cover = Engine::Get().Taps().CoverOver(control)) {
    throw std::logic_error(fmt::format("{} lies under {}", path, cover->Path()));
  }
  return control;
}

}  // namespace

void WidgetDriver::Tap(std::string_view path) {
  WaitUntilSettled(path);
  TapNow(path);
}

void WidgetDriver::TapAfter(double seconds, std::string_view path) {
  // The condition never holds, so the full time passes.
  if (waiting_) waiting_([] { return false; }, seconds);
  TapNow(path);
}

void WidgetDriver::WaitUntilSettled(std::string_view path) {
  if (!waiting_) return;
  // What keeps moving never settles, and then the tap does nothing, as for a player.
  const double longest = 2 * Node::SettleSeconds();
  // A hidden node ends the wait at once and leaves the refusal to the input that follows. A path
  // that fits nothing throws from inside the wait.
  waiting_([path] { return !IsShown(path) || Locate(path).IsSettled(); }, longest);
}

void WidgetDriver::TapNow(std::string_view path) {
  auto& control = Usable<Control>(path);
  if (auto* toggle = dynamic_cast<Toggle*>(&control)) {
    toggle->Tap();
  } else {
    As<Button>(&control, path).Tap();
  }
}

void WidgetDriver::SetToggle(std::string_view path, bool on) {
  // Looked at before waiting, so a toggle that is already as wanted costs no time.
  if (Usable<Toggle>(path).IsOn() == on) return;
  WaitUntilSettled(path);
  Usable<Toggle>(path).Tap();
}

void WidgetDriver::Type(std::string_view path, std::string text) {
  auto& field = Usable<InputField>(path);
  field.Type(std::move(text));
  field.FinishEditing();
}

void WidgetDriver::Choose(std::string_view path, int option) {
  if (!Shown<Dropdown>(path).IsOpen()) {
    WaitUntilSettled(path);
    Usable<Dropdown>(path).Open();
  }
  // Held in a Ref and tested for null below, because the list may go away while frames turn.
  const Ref<const Node> list = &Shown<Dropdown>(path).List();
  const double longest = 2 * Node::SettleSeconds();
  if (waiting_) waiting_([&] { return !list || !list->IsShown() || list->IsSettled(); }, longest);
  Shown<Dropdown>(path).Choose(option);
}
void WidgetDriver::Slide(std::string_view path, double value) {
  WaitUntilSettled(path);
  Usable<Slider>(path).Slide(value);
}

bool WidgetDriver::Exists(std::string_view path) { return !BestFits(path).empty(); }
// The first node speaks for the rest: BestFits leaves either shown nodes only or hidden ones only.
bool WidgetDriver::IsShown(std::string_view path) { return RequireFits(path).front()->IsShown(); }
bool WidgetDriver::IsEnabled(std::string_view path) {
  return Shown<Control>(path).IsInteractable();
}
bool WidgetDriver::IsOn(std::string_view path) { return Shown<Toggle>(path).IsOn(); }
std::string WidgetDriver::TextOf(std::string_view path) {
  return WithoutColorTags(RichTextOf(path));
}
std::string WidgetDriver::RichTextOf(std::string_view path) {
  return Shown<Widget>(path).GetText();
}

int WidgetDriver::RowCount(std::string_view path) {
  return static_cast<int>(std::ranges::count_if(Shown(path).Children(), &Node::IsActive));
}

Node& WidgetDriver::Root() { return Engine::Get().Root(); }

Node& WidgetDriver::Locate(std::string_view path) {
  const auto nodes = RequireFits(path);
  if (nodes.size() > 1) {
    throw std::logic_error(
        fmt::format("{} fits both {} and {}", path, nodes[0]->Path(), nodes[1]->Path()));
  }
  return *nodes.front();
}

Node& WidgetDriver::LocateShown(std::string_view path) {
  if (!IsShown(path)) throw std::logic_error(fmt::format("{} is not on show", path));
  return Locate(path);
}

// Matches from the last name backwards and recurses on the ancestors. With gaps,
// "Dialog_Pet/Btn_Forge" fits a Btn_Forge at any depth below Dialog_Pet; without them, only a
// direct child.
bool FitsPath(const Node& node, std::string_view path, bool allowGaps) {
  if (!path.ends_with(node.GetName())) return false;
  const auto slash = path.rfind('/');
  // A node named "Forge" gets past the suffix test for "Btn_Forge" and is turned away here.
  // Without a slash, npos + 1 wraps to 0 and the whole path is compared.
  if (node.GetName() != path.substr(slash + 1)) return false;
  if (slash == path.npos) return true;
  for (const Node* above = node.Parent(); above; above = allowGaps ? above->Parent() : nullptr) {
    if (FitsPath(*above, path.substr(0, slash), allowGaps)) return true;
  }
  return false;
}

std::string WithoutColorTags(std::string text) {
  for (const std::string_view opening : {"<color=", "</color"}) {
    // The search resumes at the same index, since erasing moves the following text there:
    // "<color=red>Hi</color>" becomes "Hi</color>", then "Hi".
    for (auto start = text.find(opening); start != text.npos; start = text.find(opening, start)) {
      const auto end = text.find('>', start);
      // A tag that is never closed stays in the text.
      if (end == text.npos) break;
      text.erase(start, end - start + 1);
    }
  }
  return text;
}

}  // namespace idle
