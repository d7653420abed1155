/*
 * Ties each toggle to a panel, so that switching tabs shows one and hides the other.
 */
#include "ui/features/souls/Dialog_SoulRing.h"

#include "core/events/FeatureEvents.h"
#include "game/GameProcessor.h"

namespace idle {

Dialog_SoulRing::Dialog_SoulRing(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "features/souls/Dialog_SoulRing") {
  AddTab(toggle_Ring, panel_SoulRing);
  AddTab(toggle_Bone, panel_SoulBone);
  // Comes after AddTab(), which hides the panels and adds the listener that this needs to show the
  // first one.
  toggle_Ring.SetOn(true);
}

void Dialog_SoulRing::OnBattleStart() {
  GlobalBus().AddListener(this, &Dialog_SoulRing::OnShowSoulRingEvent);
}

void Dialog_SoulRing::AddTab(Toggle& tab, Node& panel) {
  panel.SetActive(false);
  tab.SetGroup(tabs_);
  tab.OnValueChanged.Add([&panel](bool on) { panel.SetActive(on); });
}

}  // namespace idle
