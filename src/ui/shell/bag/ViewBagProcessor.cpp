/*
 * Wires up the bag page. The constructor builds the tab panels and connects the buttons,
 * OnBattleStart subscribes the handlers and tidies the bag once, and OnOpen refreshes what may
 * have changed since the last visit. Plan changes go to Wearing and the worn display, while
 * tidying goes to BagHandlers and the bag itself.
 */
#include "ui/shell/bag/ViewBagProcessor.h"

#include "game/GameProcessor.h"
#include "profile/bag/Bag.h"
#include "profile/bag/Wearing.h"
#include "ui/shell/bag/BagHandlers.h"

namespace idle {

ViewBagProcessor::ViewBagProcessor(Node* parent, std::string name)
    : AViewPage(parent, std::move(name)) {
  // The panels must exist before ShowBagPanel, which indexes each of them.
  for (int tab = 0; tab < Bag::kTabCount; ++tab) Bag_List.Add(tab);
  ShowBagPanel(0);
  Toggle_Bag_List.OnSelect.Add([this](int index) { ShowBagPanel(index); });
  Btn_Reset.OnClick.Add(OnRefreshBag);

  Toggle_Plan_List.OnSelect.Add([this](int index) { ChangePlan(index); });
  Btn_ReName.OnClick.Add([this] { Tran_Plan.SetActive(true); });
  Tran_Plan.OnRenamed.Add([this] { InitPlanName(); });
}

void ViewBagProcessor::OnBattleStart() {
  AViewPage::OnBattleStart();
  BagHandlers::Subscribe(*this);
  OnRefreshBag();
}

void ViewBagProcessor::OnOpen() {
  Features.ShowUnlocked();
  InitPlanName();
}

void ViewBagProcessor::ShowBagPanel(int index) {
  for (int tab = 0; tab < Bag::kTabCount; ++tab) Bag_List[tab].SetActive(tab == index);
}

void ViewBagProcessor::InitPlanName() { Toggle_Plan_List.InitPlanName(Player().EquipPanelIndex); }

void ViewBagProcessor::ChangePlan(int index) {
  // The plan is switched first, so that the panel drawn next shows the new plan's equipment.
  Wearing::ChangePlan(Player(), index);
  Worn.ShowEquipPanel();
}

void ViewBagProcessor::OnRefreshBag() {
  // Recycling comes before sorting, so that Sort arranges only what is left.
  BagHandlers::RecoverByRules(RuleType::Normal);
  Player().Bag().Sort();
}

}  // namespace idle
