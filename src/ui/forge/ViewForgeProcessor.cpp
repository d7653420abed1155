/*
 * Builds the forge page as two tiers of toggles: a top bar that leads to the slot, equipment and
 * exclusive bars and to the compound panel, and those bars, which lead to panels of their own. The
 * constructor fills the lower bars, offers them on the top one and then shows the top bar.
 * Bar::Show carries each change of visibility down to the panels. Offer records the unlock
 * conditions in gates_, and OnEnable applies them to the toggles.
 */
#include "ui/forge/ViewForgeProcessor.h"

#include "game/GameProcessor.h"
#include "profile/User.h"
#include "ui/forge/crafting/Panel_Compound.h"
#include "ui/forge/crafting/Panel_Exchange.h"
#include "ui/forge/exclusives/Panel_Devour.h"
#include "ui/forge/exclusives/Panel_Exclusive_Up.h"
#include "ui/forge/gems/Panel_Stone.h"
#include "ui/forge/pieces/Panel_Grade.h"
#include "ui/forge/pieces/Panel_Hone.h"
#include "ui/forge/pieces/Panel_Refresh.h"
#include "ui/forge/slots/Panel_Refine.h"
#include "ui/forge/slots/Panel_Reform.h"
#include "ui/forge/slots/Panel_Strengthen.h"
#include "ui/shell/common/Unlocks.h"

namespace idle {
namespace {

using namespace Unlocks;

auto FromMap(int mapId) {
  // Captured by value, because the condition is kept in gates_ long after this call returns.
  return [mapId](const User& user) { return user.MapId >= mapId; };
}

auto FromRebirth(int count) {
  return [count](const User& user) { return user.Cycle.Data >= count; };
}

}  // namespace

// A line of toggles of which one is on, the first to begin with. The panel that it shows goes away
// with the bar and comes back with it.
class ViewForgeProcessor::Bar : public Node {
 public:
  using Node::Node;

  Toggle& AddToggle(std::string name, std::string label, Node& target) {
    auto& toggle = Add<Toggle>(std::move(name), std::move(label));
    toggle.SetGroup(group_);
    // Must be read before the target is added below: the list is empty only for the bar's first
    // toggle.
    toggle.SetOn(targets_.empty());
    // The handler is added after SetOn, so the initial state does not show a panel during
    // construction. It keeps a reference, so the target must live as long as the toggle.
    toggle.OnValueChanged.Add([&target](bool on) { Show(target, on); });
    targets_.emplace_back(&toggle, &target);
    // Even the first target starts hidden; showing the bar brings it out.
    Show(target, false);
    return toggle;
  }

  // The panels are children of the page and not of the bar, so hiding a bar would not hide them by
  // itself. The toggles keep their state meanwhile: with the refine toggle on, leaving the slot
  // bar hides its panel, and coming back shows that same panel.
  static void Show(Node& node, bool isOn) {
    node.SetActive(isOn);
    if (const auto* bar = dynamic_cast<Bar*>(&node)) {
      for (const auto& [toggle, target] : bar->targets_) Show(*target, isOn && toggle->IsOn());
    }
  }

 private:
  ToggleGroup group_;
  std::vector<std::pair<Toggle*, Node*>> targets_;
};

ViewForgeProcessor::ViewForgeProcessor(Node* parent, std::string name)
    : AViewPage(parent, std::move(name)) {
  auto& top = Add<Bar>("Nav_Top");
  auto& slots = Add<Bar>("Nav_Slot");
  auto& equipment = Add<Bar>("Nav_Equip");
  auto& exclusives = Add<Bar>("Nav_Exclusive");
  AddSlotOperations(slots);
  AddEquipOperations(equipment);
  AddExclusiveOperations(exclusives);

  // The slots have a bar of their own because a new player is sent to strengthen one long before
  // the equipment bar opens.
  Offer(top, "toggle_Slot", "部位", slots);
  Offer(top, "toggle_Equip", "装备", equipment, FromMap(kEquipBarMap));
  Offer(top, "toggle_Exclusive", "专属", exclusives);
  Offer(top, "toggle_Compound", "合成", Add<Panel_Compound>("Panel_Compound"));
  // Must come after the toggles are added, since adding them leaves their targets hidden. The
  // first toggle is on in each bar, so this brings out the slot bar and, through it, the
  // strengthening panel.
  Bar::Show(top, true);
}

void ViewForgeProcessor::AddSlotOperations(Bar& bar) {
  Offer(bar, "toggle_Strengthen", "强化", Add<Panel_Strengthen>("Panel_Strengthen"));
  Offer(bar, "toggle_Refine", "精炼", Add<Panel_Refine>("Panel_Refine"));
  Offer(bar, "toggle_Reform", "改造", Add<Panel_Reform>("Panel_Reform"), FromRebirth(1));
  Offer(bar, "toggle_Stone", "镶嵌", Add<Panel_Stone>("Panel_Stone"), FromRebirth(kGemRebirths));
}

void ViewForgeProcessor::AddEquipOperations(Bar& bar) {
  using enum EquipFamily;
  Offer(bar, "toggle_Refresh", "洗练", Add<Panel_Refresh>("Panel_Refresh"));
  Offer(bar, "toggle_Hone", "淬炼", Add<Panel_Hone>("Panel_Hone"));
  Offer(bar, "toggle_Grade", "红装升阶", Add<Panel_Grade>("Panel_Grade", Normal));
  Offer(bar, "toggle_Grade_Golden", "金装升阶", Add<Panel_Grade>("Panel_Grade_Golden", Golden),
        FromRebirth(1));
  Offer(bar, "toggle_Grade_Dark", "暗金升阶", Add<Panel_Grade>("Panel_Grade_Dark", DarkGold));
  Offer(bar, "toggle_Grade_Hundun", "混沌升阶", Add<Panel_Grade>("Panel_Grade_Hundun", Hundun),
        FromMap(kHundunGradeMap));
  // No toggle leads here: a special piece gains nothing from its layer, so it would pay for
  // nothing.
  Add<Panel_Grade>("Panel_Grade_Specail", Special).SetActive(false);
}

void ViewForgeProcessor::AddExclusiveOperations(Bar& bar) {
  // The two panel classes are built once for each set they serve: three sets can be devoured, two
  // upgraded.
  Offer(bar, "toggle_Devour", "吞噬", Add<Panel_Devour>("Panel_Devour", kHolySet));
  Offer(bar, "toggle_ExclusiveUp", "升级", Add<Panel_Exclusive_Up>("Panel_Exclusive_Up", kHolySet));
  Offer(bar, "toggle_ExclusiveGold", "金色吞噬",
        Add<Panel_Devour>("Panel_Devour_Golden", kGoldenSet), FromMap(kGoldenExclusiveMap));
  Offer(bar, "toggle_ExclusiveUpGolden", "金色升级",
        Add<Panel_Exclusive_Up>("Panel_Exclusive_Up_Golden", kGoldenSet),
        FromMap(kGoldenExclusiveMap));
  Offer(bar, "toggle_ExclusiveDark", "暗金吞噬", Add<Panel_Devour>("Panel_Devour_Dark", kDarkSet),
        FromMap(kDarkExclusiveMap));
  Offer(bar, "toggle_Exchange", "兑换", Add<Panel_Exchange>("Panel_Exchange"));
}

void ViewForgeProcessor::Offer(Bar& bar, std::string name, std::string label, Node& target,
                               Unlock unlock) {
  Toggle& toggle = bar.AddToggle(std::move(name), std::move(label), target);
  // A toggle without a condition gets no gate, so OnEnable never touches it.
  if (unlock) gates_.push_back({&toggle, std::move(unlock)});
}

void ViewForgeProcessor::OnEnable() {
  // The page may be enabled before there is a user; the toggles then stay as they are.
  if (!Game().User) return;
  // Tested only here, so an operation unlocked while the page is open gets its toggle the next
  // time the page is enabled.
  for (const auto& [toggle, isOpen] : gates_) toggle->SetActive(isOpen(Player()));
}

}  // namespace idle
