/*
 * Declares the wardrobe dialog, whose tab bar decides which of its two panels is seen.
 */
#pragma once

#include "ui/features/fashion/Panel_Fashion.h"
#include "ui/features/fashion/Panel_Fashion_Special.h"
#include "ui/shell/common/Dialog.h"

namespace idle {

struct OpenFashionDialogEvent;

// The wardrobe: two tabs of fashion suits and one of outfits.
class Dialog_Fashion : public Dialog {
 public:
  Dialog_Fashion(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  // Brings the panels in line with the tab that is selected at the start.
  void Start() override { ChangePanel(kinds.Selected()); }
  void OnShow(const OpenFashionDialogEvent& event);
  void ChangePanel(int index);

  // The position of a label is the index ChangePanel receives, so the outfits must stay third.
  Tabs kinds{this, "kinds", {"凡品套装", "仙品套装", "特殊时装"}};
  Panel_Fashion PanelFashion{this, "Panel_Fashion"};
  Panel_Fashion_Special PanelFashionSpecial{this, "Panel_Fashion_Special"};
};

}  // namespace idle
