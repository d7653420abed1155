#include "playthrough/random/Finger.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "game/startup/Canvas.h"
#include "items/random/Seeds.h"
#include "playthrough/random/Checks.h"
#include "ui/features/dungeons/screens/DungeonScreen.h"
#include "ui/features/menu/Com_Power.h"
#include "ui/shell/common/Dialog.h"

namespace idle {
namespace {

// Of a longer list, one look sees only a few rows.
constexpr int kLongestListSeenWhole = 16;
constexpr int kRowsSeen = 6;

// What a tap has just brought up is this much likelier to get the next one.
constexpr double kNoveltyBonus = 4;
// The floating menu is always within reach, and one of its buttons ends the game.
constexpr double kMenuAppeal = 0.1;

constexpr int kOneRunIn = 12;
constexpr int kLongestRun = 12;

constexpr std::array kCounts{"",
                             "0",
                             "1",
                             "2",
                             "7",
                             "007",
                             "50",
                             "999",
                             "86000",
                             "-1",
                             "1.5",
                             "2147483647",
                             "2147483648",
                             "9223372036854775807",
                             "99999999999999999999999999"};
constexpr std::array kTexts{"",
                            " ",
                            "青云",
                            "abcdef",
                            "player0001",
                            "一二三四五六七八九十一二三四五六",
                            "{0}{",
                            "%s%n",
                            "\"},\\",
                            "<color=#FF0000>",
                            "</color><b>",
                            "a\r\nb\tcde",
                            "😀😀😀😀😀😀",
                            "\xE9\x9D",
                            "\xFF\xFE\x80 abc",
                            "../../x",
                            "\u202Eabcde"};

// One of many alike: "7" in a list, "Enemy_7" on a field. Tabs each lead somewhere else.
bool IsRow(const Node& node) {
  const std::string_view name =
      std::string_view(node.GetName()).substr(node.GetName().rfind('_') + 1);
  const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
  return !name.empty() && std::ranges::all_of(name, isDigit) &&
         !dynamic_cast<const Tabs*>(node.Parent());
}

bool CoversEverything(const Node& window) {
  return dynamic_cast<const Dialog*>(&window) || dynamic_cast<const Com_Power*>(&window);
}

}  // namespace

Finger::Aim Finger::Choose() {
  Look();
  const Sighting* chosen = Pick();
  if (!chosen) return {};
  ++habits_[chosen->place.kind].timesWorked;
  last_ = chosen->control;
  return {chosen->control, repeating_};
}

std::string Finger::KindOf(const Node& control) {
  std::string kind = IsRow(control) ? "*" : control.GetName();
  const Node* above = control.Parent();
  const bool isWindow = !control.View.empty() && !IsRow(control);
  return isWindow || !above ? kind : KindOf(*above) + "/" + kind;
}

// A slider that nobody listens to is a bar.
bool Finger::TakesInput(const Control& control) {
  const auto* slider = dynamic_cast<const Slider*>(&control);
  return control.IsInteractable() && !(slider && slider->OnValueChanged.Empty());
}

void Finger::Look() {
  seen_.clear();
  dungeon_ = nullptr;
  openList_ = nullptr;
  for (const UILayer layer : {UILayer::Bottom, UILayer::Center, UILayer::Top}) {
    Look(Canvas::Get().Layer(layer), {.inTopLayer = layer == UILayer::Top});
  }
  std::erase_if(seen_, [this](const Sighting& seen) { return !Reaches(seen); });
}

void Finger::Look(Node& node, Place place) {
  // Not std::hash, which differs between standard libraries: one seed taps one game everywhere.
  const std::uint64_t name = IsRow(node) ? 0 : AppHelper::StableHash(node.GetName());
  place.kind = RandomSource(place.kind + name).NextBits();
  if (!node.View.empty() && CoversEverything(node)) {
    place.cover = &node;
  } else if (!node.View.empty() && dynamic_cast<DungeonScreen*>(&node)) {
    place.cover = dungeon_ = &node;
  }
  if (auto* widget = dynamic_cast<Widget*>(&node)) {
    Checks::Readable(*widget);
    auto* control = dynamic_cast<Control*>(widget);
    if (control && TakesInput(*control)) seen_.push_back({control, place});
    if (const auto* list = dynamic_cast<const Dropdown*>(widget); list && list->IsOpen()) {
      openList_ = list;
    }
  }

  const std::vector<Node*>& children = node.Children();
  const int count = static_cast<int>(children.size());
  const bool isLongList = count > kLongestListSeenWhole && IsRow(*children.back());
  for (int i = 0; i < (isLongList ? kRowsSeen : count); ++i) {
    // Lists fill from the front, so that is where most looks go.
    Node& child = *children[isLongList ? dice_.Range(0, std::max(count >> i, kRowsSeen)) : i];
    if (child.IsActive()) Look(child, place);
  }
}

// What lies over what is the stage's order, which the taps follow.
bool Finger::Reaches(const Sighting& seen) const {
  if (openList_) return seen.control == openList_;
  return Engine::Get().Taps().CoverOver(*seen.control) == nullptr;
}

// Now and then a control is tapped many times over, which is how caps and empty purses are met.
// Such a burst taps on without looking, as a hurried player does.
const Finger::Sighting* Finger::Pick() {
  const auto again = std::ranges::find(seen_, last_.Get(), &Sighting::control);
  repeating_ = repeatsLeft_-- > 0 && again != seen_.end();
  if (repeating_) return &*again;
  repeatsLeft_ = dice_.OneIn(kOneRunIn) ? dice_.Range(1, kLongestRun) : 0;

  ++looks_;
  const Sighting* chosen = nullptr;
  double total = 0;
  for (const Sighting& seen : seen_) {
    const double appeal = Appeal(seen.place);
    total += appeal;
    if (dice_.NextDouble() * total < appeal) chosen = &seen;
  }
  return chosen;
}

double Finger::Appeal(const Place& place) {
  Habit& habit = habits_[place.kind];
  if (habit.lastLook < looks_ - 1) habit.firstLook = looks_;
  habit.lastLook = looks_;
  const double novelty = habit.firstLook == looks_ ? kNoveltyBonus : 1;
  return (place.Floats() ? kMenuAppeal : novelty) / (1 + habit.timesWorked);
}

void Finger::Work(Control& control) {
  if (auto* field = dynamic_cast<InputField*>(&control)) return Type(*field);
  if (auto* area = dynamic_cast<PointerArea*>(&control)) return Drag(*area);
  if (auto* list = dynamic_cast<Dropdown*>(&control)) return ChooseIn(*list);
  if (auto* slider = dynamic_cast<Slider*>(&control)) {
    const double share = dice_.Pick(std::array{0.0, 1.0, dice_.NextDouble()});
    trail_.Add(fmt::format("slide {} to {:.2f}", slider->Path(), share));
    return slider->Slide(slider->GetMin() + share * (slider->GetMax() - slider->GetMin()));
  }
  trail_.Add("tap " + control.Path());
  if (auto* toggle = dynamic_cast<Toggle*>(&control)) return toggle->Tap();
  dynamic_cast<Button&>(control).Tap();
}

// A tap beside an open list closes it now and then, as a player who changes their mind does.
void Finger::ChooseIn(Dropdown& list) {
  constexpr int kClosedWithoutChoosingOneIn = 8;
  if (!list.IsOpen()) {
    trail_.Add("open " + list.Path());
    return list.Open();
  }
  if (dice_.OneIn(kClosedWithoutChoosingOneIn)) {
    trail_.Add("close " + list.Path());
    return list.Close();
  }
  const int option = dice_.Range(0, static_cast<int>(list.GetOptions().size()));
  trail_.Add(fmt::format("choose {} in {}", option, list.Path()));
  list.Choose(option);
}

void Finger::Type(InputField& field) {
  const bool isCount = field.GetContent() == InputField::Content::Integer;
  std::string text = isCount ? dice_.Pick(kCounts) : dice_.Pick(kTexts);
  if (dice_.OneIn(4)) text += dice_.Pick(kTexts);
  trail_.Add(fmt::format("type {:?} into {}", text, field.Path()));
  const Ref<InputField> stillThere = &field;
  field.Type(text);
  if (stillThere) field.FinishEditing();
}

void Finger::Drag(PointerArea& area) {
  constexpr int kFarthest = 600;
  const auto along = [this] { return static_cast<double>(dice_.Range(-kFarthest, kFarthest)); };
  const Vector2 end = dice_.OneIn(3) ? Vector2{along(), along()} : Vector2{};
  trail_.Add(fmt::format("drag {} by {}, {}", area.Path(), end.x, end.y));
  area.Press({});
  area.Move(end);
  area.Release(end);
}

}  // namespace idle
