#pragma once

#include <cstdint>
#include <string>

#include "ui/shell/bag/BagDisplays.h"
#include "ui/shell/common/Dialog.h"

namespace idle {

struct UserDocument;

// The base of the dialogs that show a family of plans other than the normal one: its seven plans,
// whether it follows the normal plan, and what the current plan holds.
class PlanDialog : public Dialog {
 protected:
  struct Family {
    const char* title;
    int UserDocument::*index;
    bool UserDocument::*linked;
  };

  PlanDialog(Node* parent, std::string name, std::string view, Family family);

  // Fills ItemList.
  virtual void Show() = 0;

  Rows<SlotBox> ItemList{this, "ItemList"};

 private:
  void Start() override;
  void OnEnable() override;
  void ChangePlan(int index);
  virtual void SelectPlan(int index) = 0;

  Text Txt_Title{this, "Txt_Title"};
  PlanTabs Toggle_Plan_List{this, "Toggle_Plan_List"};
  Toggle toggle{this, "toggle"};
  Family family_;
};

enum class EquipFamily;

// The golden, the dark-gold or the chaos set.
class Dialog_EquipPlan : public PlanDialog {
 public:
  Dialog_EquipPlan(Node* parent, std::string name, EquipFamily family);

 private:
  struct Design;
  static const Design& DesignOf(EquipFamily family);

  void Show() override;
  void SelectPlan(int index) override;

  const Design& design_;
};

// The exclusive items, one cycle at a time.
class Dialog_Exclusive : public PlanDialog {
 public:
  Dialog_Exclusive(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  void Show() override;
  void SelectPlan(int index) override;
  void ChangeCycle(int index);

  Tabs Toggle_Cycle_List{this, "Toggle_Cycle_List", {"普通专属", "金色专属", "暗金专属"}};
  int CycleIndex = 0;
};

// Gives the current normal plan a name of at most two characters.
class Dialog_PlanName : public Dialog {
 public:
  Dialog_PlanName(Node* parent, std::string name);

  Signal<> OnRenamed;

 private:
  void OnEnable() override;
  void OnPlanNameOK();

  InputField If_Name{this, "If_Name"};
  Button Btn_Ok{this, "Btn_Ok"};
  Button Btn_Cancle{this, "Btn_Cancle"};
};

// A label with the name and level of an exclusive slot.
class ExclusiveBox : public Node {
 public:
  using Node::Node;

  // A level below 1 changes nothing.
  void SetLevel(std::int64_t level);

  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Level{this, "Txt_Level"};
};

}  // namespace idle
