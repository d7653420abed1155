/*
 * Drives the dialogs for the extra plan families and the one that renames the normal plan.
 * PlanDialog holds what the families share: a Family names the title and points at two members of
 * the player's document, the plan index and the link flag, so the same code serves each family.
 * Picking a tab runs ChangePlan, which lets the subclass switch the plan through SelectPlan,
 * redraws through Show and then announces the change. Nothing is cached but the cycle on show:
 * Show reads the current plan from the player on each call. Dialog_PlanName stands apart and
 * writes to PlanNameList.
 */
#include "ui/shell/bag/PlanDialogs.h"

#include <algorithm>

#include "config/tables/goods/ExclusiveTables.h"
#include "core/events/BagEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/text/Names.h"
#include "game/GameProcessor.h"
#include "items/Equip.h"
#include "items/ExclusiveItem.h"
#include "profile/User.h"
#include "ui/shell/common/Labels.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Redraw.h"
#include "ui/shell/common/Slots.h"
#include "ui/shell/common/Unlocks.h"

namespace idle {
namespace {

// In characters.
constexpr int kLongestPlanName = 2;

// The width given to Names::Clean for a character. As each counts 1, the limit of 2 means two
// characters, whether Chinese or Latin.
int OneEach(std::string_view /*character*/) { return 1; }

}  // namespace

PlanDialog::PlanDialog(Node* parent, std::string name, std::string view, Family family)
    : Dialog(parent, std::move(name), std::move(view)), family_(family) {
  Txt_Title.SetText(family.title);
  Toggle_Plan_List.OnSelect.Add([this](int index) { ChangePlan(index); });
  // The member pointer picks the flag to write: for the golden family this sets
  // EquipGoldenSetting.
  toggle.OnValueChanged.Add([this](bool on) { Player().*family_.linked = on; });
}

void PlanDialog::Start() {
  RedrawWithBag(*this, [this] { Show(); });
}

void PlanDialog::OnEnable() {
  // Set without a signal, because the listener from the constructor would otherwise write the flag
  // that was just read back to the player.
  toggle.SetOnWithoutNotify(Player().*family_.linked);
  Toggle_Plan_List.InitPlanName(Player().*family_.index);
  Show();
}

void PlanDialog::ChangePlan(int index) {
  // The switch comes first, since Show reads the plan that is current, and the events come last,
  // so that their listeners find the new plan in place.
  SelectPlan(index);
  Show();
  Player().EventCenter.Raise(SkillChangePlanEvent{});
  Player().EventCenter.Raise(UserAttrChangeEvent{});
}

struct Dialog_EquipPlan::Design {
  EquipFamily type;
  int firstSlot;
  Family family;
};

// Looks up the fixed data of an equipment family. The table is static, so the reference that the
// dialog keeps in design_ stays valid. A family without a row makes find return the end, and at(3)
// then throws instead of reading past the table.
const Dialog_EquipPlan::Design& Dialog_EquipPlan::DesignOf(EquipFamily family) {
  using enum EquipFamily;
  static constexpr std::array<Design, 3> kDesigns{{
      {Golden, Slots::kFirstGolden, {"金装", &User::EquipGoldenIndex, &User::EquipGoldenSetting}},
      {DarkGold,
       Slots::kFirstDarkGold,
       {"暗金", &User::EquipDarkGoldIndex, &User::EquipDarkGoldSetting}},
      {Hundun, Slots::kFirstHundun, {"混沌", &User::EquipHundunIndex, &User::EquipHundunSetting}},
  }};
  return kDesigns.at(std::ranges::find(kDesigns, family, &Design::type) - kDesigns.begin());
}

// DesignOf is called twice because the base is constructed before design_, which therefore can't
// be read for the base's arguments.
Dialog_EquipPlan::Dialog_EquipPlan(Node* parent, std::string name, EquipFamily family)
    : PlanDialog(parent, std::move(name), "shell/bag/Dialog_EquipPlan", DesignOf(family).family),
      design_(DesignOf(family)) {}

void Dialog_EquipPlan::Show() {
  const EquipPlan& worn = Player().CurrentPlan(design_.type);
  ItemList.Resize(Slots::kSetSize);
  for (int i = 0; i < Slots::kSetSize; ++i) {
    // Init goes before Equip, as the next line looks the worn item up by the Part of the prepared
    // box.
    ItemList[i].Init(design_.firstSlot + i);
    ItemList[i].Equip(ValueOr(worn, ItemList[i].Part));
  }
}

void Dialog_EquipPlan::SelectPlan(int index) {
  // PlanDialog::ChangePlan redraws right after this, so the event's handler must have switched the
  // plan by the time Raise returns for the new plan to show.
  GlobalBus().Raise(ChangeEquipPlanEvent{.Type = static_cast<int>(design_.type), .Index = index});
}

Dialog_Exclusive::Dialog_Exclusive(Node* parent, std::string name)
    : PlanDialog(parent, std::move(name), "shell/bag/Dialog_Exclusive",
                 {"专属", &User::ExclusiveIndex, &User::ExclusiveSetting}) {
  Toggle_Cycle_List.OnSelect.Add([this](int index) { ChangeCycle(index); });
}

void Dialog_Exclusive::OnBattleStart() {
  GlobalBus().AddListener<ShowExclusiveEvent>(
      this, [this](const ShowExclusiveEvent&) { SetActive(true); });
}

void Dialog_Exclusive::Show() {
  // The first cycle's tab is left alone; the other two appear once the player's map reaches their
  // thresholds.
  Toggle_Cycle_List[1].SetActive(Player().MapId >= Unlocks::kGoldenExclusiveMap);
  Toggle_Cycle_List[2].SetActive(Player().MapId >= Unlocks::kDarkExclusiveMap);

  // Tabs count from 0 and the table's cycles from 1, so the third tab, CycleIndex 2, asks for
  // cycle 3.
  const auto rows = ExclusiveConfigCategory::Instance().GetByCycle(CycleIndex + 1);
  const ExclusivePlan& worn = Player().CurrentExclusivePlan();
  ItemList.Resize(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ItemList[i].SetPart(rows[i]->Part, rows[i]->Name);
    ItemList[i].Equip(ValueOr(worn, rows[i]->Part));
  }
}

void Dialog_Exclusive::SelectPlan(int index) { Player().ExclusiveIndex = index; }

void Dialog_Exclusive::ChangeCycle(int index) {
  CycleIndex = index;
  Show();
}

Dialog_PlanName::Dialog_PlanName(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "shell/bag/Dialog_PlanName") {
  Btn_Ok.OnClick.Add([this] { OnPlanNameOK(); });
  Btn_Cancle.OnClick.Add([this] { OnClick_Close(); });
}

void Dialog_PlanName::OnEnable() {
  If_Name.SetText(ValueOr(Player().PlanNameList, Player().EquipPanelIndex));
}

void Dialog_PlanName::OnPlanNameOK() {
  // An empty result means refusal. The raw text then decides which message fits, blank or too
  // long, and the dialog stays open for another try.
  auto name = Names::Clean(If_Name.GetText(), kLongestPlanName, OneEach);
  if (name.empty()) {
    return Refuse(Names::IsBlank(If_Name.GetText()) ? "方案名字不能为空" : "方案名字太长");
  }
  // The name is stored before OnRenamed, because the bag page answers that signal by drawing its
  // tabs' names afresh.
  Player().PlanNameList[Player().EquipPanelIndex] = std::move(name);
  OnRenamed();
  SetActive(false);
}

void ExclusiveBox::SetLevel(std::int64_t level) {
  if (level > 0) Txt_Level.SetText(ShortLevel(level));
}

}  // namespace idle
