#pragma once

#include <cstdint>

#include "ui/shell/common/AttrRows.h"
#include "ui/shell/common/Dialog.h"

namespace idle {

// Shows the bonus of the three rebirth tracks, and has a hero at the level cap reborn.
class Dialog_Cycle : public Dialog {
 public:
  Dialog_Cycle(Node* parent, std::string name);

 private:
  void OnEnable() override { Show(Type); }

  void Show(int type);
  void ShowRequirement(bool trackDone);
  void ShowAttributes(std::int64_t count);
  void OnClick_Ok();

  Tabs tracks{this, "tracks"};
  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Count{this, "Txt_Count"};
  AttrRows AttrList{this, "AttrList"};
  Text Txt_Fee{this, "Txt_Fee"};
  Button Btn_Ok{this, "Btn_Ok"};
  Text Txt_Ok{this, "Txt_Ok"};
  int Type = 0;
};

}  // namespace idle
