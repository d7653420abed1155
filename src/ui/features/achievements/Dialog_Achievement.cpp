/*
 * Lists achievement steps as rows and claims a step when its event arrives. Init sorts the rows
 * into two lists: activeItems for claimed steps and currentItems for the open step of each source.
 * A claim moves the row from the second list to the first and adds a row for the next open step.
 * The player's AchievementData decides what counts as claimed.
 */
#include "ui/features/achievements/Dialog_Achievement.h"

#include <algorithm>

#include "config/tables/growth/GoalTables.h"
#include "core/events/FeatureEvents.h"
#include "game/GameProcessor.h"
#include "profile/User.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

bool IsClaimed(const AchievementConfig& step) { return Player().AchievementData.contains(step.Id); }

std::int64_t ProgressOf(const AchievementConfig& step) {
  return Player().GetAchievementProgeress(AchievementSourceType{step.Type});
}

// The unclaimed step with the lowest id of each chain, by source.
OrderedMap<int, const AchievementConfig*> CurrentSteps() {
  OrderedMap<int, const AchievementConfig*> current;
  for (const AchievementConfig& step : AchievementConfigCategory::Instance().GetAll()) {
    if (IsClaimed(step)) continue;
    // The index operator adds a null entry for a source not met before, and the reference lets the
    // assignment below write into the map.
    const AchievementConfig*& lowest = current[step.Type];
    if (!lowest || step.Id < lowest->Id) lowest = &step;
  }
  return current;
}

}  // namespace

Dialog_Achievement::Dialog_Achievement(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "features/achievements/Dialog_Achievement") {
  Btn_Full.OnClick.Add([this] { OnClick_Close(); });
  // Set without notice because there are no rows yet; Init reads the toggle once it has added the
  // claimed ones.
  toggle_Hide.SetOnWithoutNotify(true);
  toggle_Hide.OnValueChanged.Add([this](bool on) { ShowItem(on); });
}

void Dialog_Achievement::OnBattleStart() {
  GlobalBus().AddListener(this, &Dialog_Achievement::OnShowAchievement);
  GlobalBus().AddListener(this, &Dialog_Achievement::OnActiveAchievement);
}

void Dialog_Achievement::OnShowAchievement(const ShowAchievementEvent& /*event*/) {
  SetActive(true);
  Refresh();
}

void Dialog_Achievement::OnActiveAchievement(const ActiveAchievementEvent& event) {
  const AchievementConfig& step = AchievementConfigCategory::Instance().Get(event.Id);
  // A repeated event for the same step ends here and brings no second gain.
  if (IsClaimed(step)) return;
  // Must come before Advance, which would otherwise find the step unclaimed and offer it again.
  Player().AchievementData[step.Id] = 1;
  ApplyGain(Reach::Player);
  Advance(step);
}

void Dialog_Achievement::Init() {
  for (const AchievementConfig& step : AchievementConfigCategory::Instance().GetAll()) {
    if (!IsClaimed(step)) continue;
    activeItems.push_back(&items.Add());
    activeItems.back()->SetItem(step, 0, true);
  }
  ShowItem(toggle_Hide.IsOn());
  for (const auto& [source, step] : CurrentSteps()) Offer(*step);
}

void Dialog_Achievement::Offer(const AchievementConfig& step) {
  currentItems.push_back(&items.Add());
  currentItems.back()->SetItem(step, ProgressOf(step), false);
}

void Dialog_Achievement::Advance(const AchievementConfig& step) {
  // Rows are matched by the address of their step, so it has to be the table's own object and not
  // a copy.
  const auto row = std::ranges::find(currentItems, &step, &Item_Achivement::Config);
  if (row == currentItems.end()) return;
  (*row)->SetItem(step, ProgressOf(step), true);
  // The row is copied out first, since erasing invalidates the iterator.
  activeItems.push_back(*row);
  currentItems.erase(row);

  // Passes over later steps that are already claimed; at the end of the chain nothing is offered.
  const AchievementConfig* next = &step;
  while (next && IsClaimed(*next)) next = AchievementConfigCategory::Instance().GetNext(*next);
  if (next) Offer(*next);
}

void Dialog_Achievement::Refresh() {
  for (Item_Achivement* row : currentItems)
    row->SetItem(*row->Config, ProgressOf(*row->Config), false);
}

void Dialog_Achievement::ShowItem(bool hideClaimed) {
  for (Item_Achivement* row : activeItems) row->SetActive(!hideClaimed);
}

}  // namespace idle
