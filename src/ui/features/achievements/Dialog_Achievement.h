#pragma once

#include <vector>

#include "ui/features/achievements/Item_Achivement.h"
#include "ui/shell/common/Dialog.h"

namespace idle {

struct ActiveAchievementEvent;
struct ShowAchievementEvent;

// Lists the current step of every achievement chain and, on request, the steps already claimed.
class Dialog_Achievement : public Dialog {
 public:
  Dialog_Achievement(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  void Awake() override { Init(); }
  void OnShowAchievement(const ShowAchievementEvent& event);
  void OnActiveAchievement(const ActiveAchievementEvent& event);

  void Init();
  void Offer(const AchievementConfig& step);
  // Moves the step's row to the claimed ones and offers the step that follows it.
  void Advance(const AchievementConfig& step);
  void Refresh();
  void ShowItem(bool hideClaimed);

  Rows<Item_Achivement> items{this, "items"};
  Toggle toggle_Hide{this, "toggle_Hide"};
  Button Btn_Full{this, "Btn_Full"};
  std::vector<Item_Achivement*> activeItems;
  std::vector<Item_Achivement*> currentItems;
};

}  // namespace idle
