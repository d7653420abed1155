#pragma once

#include "engine/Widgets.h"
#include "ui/shell/bag/BagDisplays.h"
#include "ui/shell/frame/AViewPage.h"
#include "ui/shell/skills/Com_Skill.h"
#include "ui/shell/skills/Item_Skill.h"

namespace idle {

struct SkillChangePlanEvent;
struct SkillDownEvent;
struct SkillShowEvent;
struct SkillUpEvent;

// The learned skills by role, the plans, and the bar of skills that the hero takes into battle.
// Hidden, it draws nothing but still tells the hero of every change.
class ViewSkillProcessor : public AViewPage {
 public:
  ViewSkillProcessor(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  bool CheckPageType(ViewPageType page) const override { return page == ViewPageType::View_Skill; }
  void OnOpen() override;

  void OnSkillShow(const SkillShowEvent& event);
  void OnSkillUp(const SkillUpEvent&) { OnBarChanged(); }
  void OnSkillDown(const SkillDownEvent&) { OnBarChanged(); }
  void OnSkillChangePlan(const SkillChangePlanEvent& event);
  void OnBarChanged();

  void ChangePlan(int index);
  void ChangeRole();
  void ShowSkillPanel();
  void ShowSkillBattle();

  PlanTabs Toggle_Plan_List{this, "Toggle_Plan_List"};
  Tabs Toggle_Role_List{this, "Toggle_Role_List"};
  Rows<Com_Skill> AllEquipSkills{this, "tran_EquipSkills"};
  Rows<Item_Skill> learnSkills{this, "sr_AllSkill"};
  int SelectRole = 1;
};

}  // namespace idle
