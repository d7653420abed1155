/*
 * Opens the wardrobe on its event and shows one of two panels: the first two tabs share
 * PanelFashion, which is told the tab's index, and the third has a panel of its own.
 */
#include "ui/features/fashion/Dialog_Fashion.h"

#include "core/events/FeatureEvents.h"
#include "game/GameProcessor.h"

namespace idle {
namespace {

// Counts from zero, so this is the third tab.
constexpr int kSpecialTab = 2;

}  // namespace

Dialog_Fashion::Dialog_Fashion(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "features/fashion/Dialog_Fashion") {
  PanelFashionSpecial.SetActive(false);
  kinds.OnSelect.Add([this](int index) { ChangePanel(index); });
}

void Dialog_Fashion::OnBattleStart() { GlobalBus().AddListener(this, &Dialog_Fashion::OnShow); }

void Dialog_Fashion::OnShow(const OpenFashionDialogEvent& /*event*/) { SetActive(true); }

void Dialog_Fashion::ChangePanel(int index) {
  const bool special = index == kSpecialTab;
  PanelFashion.SetActive(!special);
  PanelFashionSpecial.SetActive(special);
  if (!special) PanelFashion.Show(index);
}

}  // namespace idle
