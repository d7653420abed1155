#pragma once

#include "ui/shell/bag/BagDisplays.h"
#include "ui/shell/bag/FeatureButtons.h"
#include "ui/shell/bag/PlanDialogs.h"
#include "ui/shell/frame/AViewPage.h"

namespace idle {

// The bag page: the plans, what the hero wears, the way to the growth features, and the five tabs
// of the bag. It answers the other screens' requests to the bag whichever page is on show.
class ViewBagProcessor : public AViewPage {
 public:
  ViewBagProcessor(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  bool CheckPageType(ViewPageType page) const override { return page == ViewPageType::View_Bag; }
  void OnOpen() override;

  void ShowBagPanel(int index);
  void InitPlanName();
  void ChangePlan(int index);
  // Tidies up: recycles what the rules take and sorts the rest.
  static void OnRefreshBag();

  PlanTabs Toggle_Plan_List{this, "Toggle_Plan_List"};
  Button Btn_ReName{this, "Btn_ReName"};
  WornDisplay Worn{this, "Worn"};
  FeatureButtons Features{this, "Features"};
  Tabs Toggle_Bag_List{this, "Toggle_Bag_List", {"战士", "法师", "道士", "专属", "材料"}};
  Button Btn_Reset{this, "Btn_Reset"};
  Rows<BagGrid> Bag_List{this, "Bag_List"};
  Dialog_PlanName Tran_Plan{this, "Tran_Plan"};
  Dialog_Exclusive ExclusiveDialog{this, "Dialog_Exclusive"};
};

}  // namespace idle
