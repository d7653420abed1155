/*
 * Declares the wing dialog, which redraws itself whenever it is enabled and after each attempt to
 * raise the level.
 */
#pragma once

#include <cstdint>

#include "ui/shell/common/AttrRows.h"
#include "ui/shell/common/Dialog.h"

namespace idle {

// Activates the hero's wing and raises its level for phoenix feathers.
class Dialog_Wing : public Dialog {
 public:
  Dialog_Wing(Node* parent, std::string name);

 private:
  void OnEnable() override { Show(); }

  void Show();
  // Takes the level that the wing has now; the price shown is that of the level after it.
  void ShowFee(std::int64_t level);
  void ShowAttributes(std::int64_t level);
  void OnStrong();

  Value Level{this, "Level"};
  Text txt_Level{this, "txt_Level"};
  Text txt_Limit{this, "txt_Limit"};
  AttrRows AtrrList{this, "AtrrList"};
  Text txt_Fee{this, "txt_Fee"};
  Text txt_Held{this, "txt_Held"};
  Button Btn_Full{this, "Btn_Full"};
  Button Btn_Active{this, "Btn_Active"};
  Button Btn_Strong{this, "Btn_Strong"};
};

}  // namespace idle
