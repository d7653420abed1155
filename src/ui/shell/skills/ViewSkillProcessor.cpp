/*
 * Keeps the skill page, the player's current plan and the hero in step. ShowSkillPanel draws the
 * cards and ShowSkillBattle the bar; neither draws while the page is hidden, so OnOpen runs both.
 * HeroUpdateSkillEvent goes out whether or not the page is shown. Cards must be filled before
 * ChangeRole or ShowSkillBattle visits them, since both read a card's SkillPanel.
 */
#include "ui/shell/skills/ViewSkillProcessor.h"

#include <algorithm>

#include "config/ConfigHelper.h"
#include "config/tables/combat/SkillTables.h"
#include "core/events/PlayerEvents.h"
#include "game/GameProcessor.h"
#include "profile/SkillData.h"
#include "profile/User.h"
#include "skills/SkillPanel.h"

namespace idle {
namespace {

void UpdateHeroSkills() { Player().EventCenter.Raise(HeroUpdateSkillEvent{}); }

}  // namespace

ViewSkillProcessor::ViewSkillProcessor(Node* parent, std::string name)
    : AViewPage(parent, std::move(name)) {
  Toggle_Role_List.SetLabels({ConfigHelper::RoleName.begin(), ConfigHelper::RoleName.end()});
  Toggle_Plan_List.OnSelect.Add([this](int plan) { ChangePlan(plan); });
  Toggle_Role_List.OnSelect.Add([this](int tab) {
    // Tabs count from 0 and roles from 1, so the first tab selects role 1.
    SelectRole = tab + 1;
    ChangeRole();
  });
}

void ViewSkillProcessor::OnBattleStart() {
  AViewPage::OnBattleStart();
  EventManager& bus = Player().EventCenter;
  bus.AddListener(this, &ViewSkillProcessor::OnSkillShow);
  bus.AddListener(this, &ViewSkillProcessor::OnSkillUp);
  bus.AddListener(this, &ViewSkillProcessor::OnSkillDown);
  bus.AddListener(this, &ViewSkillProcessor::OnSkillChangePlan);
  Toggle_Plan_List.InitPlanName(Player().SkillPanelIndex);
  ShowSkillPanel();
}

void ViewSkillProcessor::OnOpen() {
  // The bag may have switched plans while the page was hidden; catching the toggle up with it is
  // a plan change of its own, which the hero hears once more.
  const bool planSwitched = Toggle_Plan_List.Selected() != Player().SkillPanelIndex;
  // The comparison above has to come before this call, which brings the toggle level with the
  // player's index and so removes the difference.
  Toggle_Plan_List.InitPlanName(Player().SkillPanelIndex);
  ShowSkillPanel();
  ShowSkillBattle();
  if (planSwitched) UpdateHeroSkills();
}

void ViewSkillProcessor::OnSkillShow(const SkillShowEvent&) {
  ShowSkillPanel();
  UpdateHeroSkills();
}

void ViewSkillProcessor::OnSkillChangePlan(const SkillChangePlanEvent&) {
  ShowSkillPanel();
  OnBarChanged();
}

void ViewSkillProcessor::OnBarChanged() {
  ShowSkillBattle();
  UpdateHeroSkills();
}

void ViewSkillProcessor::ChangePlan(int index) {
  // Stored first, because the redraw that follows reads the player's current plan.
  Player().SkillPanelIndex = index;
  OnBarChanged();
}

void ViewSkillProcessor::ChangeRole() {
  for (Item_Skill* card : learnSkills.All()) {
    card->SetActive(card->SkillPanel->Config().Role == SelectRole);
  }
}

void ViewSkillProcessor::ShowSkillPanel() {
  auto& skills = Player().SkillList;
  // Sorts the player's own list in place, and does so before the check below, so the order by
  // config id holds even while the page is hidden.
  std::ranges::sort(skills, {}, [](const SkillDataPtr& skill) { return skill->SkillConfig->Id; });
  if (!IsShown()) return;
  learnSkills.Resize(skills.size());
  for (std::size_t i = 0; i < skills.size(); ++i) learnSkills[i].SetItem(skills[i]);
  // Cards are filled by position, so a new skill that sorts to the front moves every other skill
  // one card along; which cards match the role must then be worked out again.
  ChangeRole();
}

void ViewSkillProcessor::ShowSkillBattle() {
  if (!IsShown()) return;
  const auto equipped = Player().GetCurrentSkill();
  AllEquipSkills.Resize(static_cast<std::size_t>(Player().SkillNumber));
  // With a SkillNumber of 5 and three skills equipped, slots 0 to 2 are filled and slots 3 and 4
  // are cleared.
  for (std::size_t i = 0; i < AllEquipSkills.size(); ++i) {
    if (i < equipped.size()) {
      AllEquipSkills[i].SetItem(equipped[i]);
    } else {
      AllEquipSkills[i].Clear();
    }
  }
  for (Item_Skill* card : learnSkills.All()) card->ShowEquipped();
}

}  // namespace idle
