#pragma once

#include "ui/features/cards/Panel_Card.h"
#include "ui/features/cards/Panel_Card_Special.h"
#include "ui/shell/common/Dialog.h"

namespace idle {

// The card album: four stages of ordinary cards, which can be raised all at once, and the special
// cards.
class Dialog_Card : public Dialog {
 public:
  Dialog_Card(Node* parent, std::string name);

 private:
  void OnEnable() override { ChangePanel(SelectStage); }
  void ChangePanel(int index);
  void OnClick_Batch();

  Tabs toggleStageList{this, "toggleStageList", {"江湖", "奇境", "神魔", "天外", "仙鉴"}};
  Panel_Card panel1{this, "Panel_Card"};
  Panel_Card_Special panel2{this, "Panel_Card_Special"};
  Toggle toggle_Skip{this, "toggle_Skip"};
  Button Btn_Batch{this, "Btn_Batch"};
  int SelectStage = 0;
};

}  // namespace idle
