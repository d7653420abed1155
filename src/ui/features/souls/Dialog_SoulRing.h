/*
 * Holds both soul panels as members and opens when a ShowSoulRingEvent arrives, once
 * OnBattleStart() has subscribed it.
 */
#pragma once

#include "ui/features/souls/Panel_SoulBone.h"
#include "ui/features/souls/Panel_SoulRing.h"
#include "ui/shell/common/Dialog.h"

namespace idle {

struct ShowSoulRingEvent;

// The soul rings and their bones, on a tab each.
class Dialog_SoulRing : public Dialog {
 public:
  Dialog_SoulRing(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  void OnShowSoulRingEvent(const ShowSoulRingEvent&) { SetActive(true); }
  // The tab's listener keeps a reference to `panel`, so the panel has to live as long as the tab
  // can change.
  void AddTab(Toggle& tab, Node& panel);

  Toggle toggle_Ring{this, "toggle_Ring"};
  Toggle toggle_Bone{this, "toggle_Bone"};
  ToggleGroup tabs_;
  Panel_SoulRing panel_SoulRing{this, "panel_SoulRing"};
  Panel_SoulBone panel_SoulBone{this, "panel_SoulBone"};
};

}  // namespace idle
