#pragma once

#include "ui/shell/common/AttrRows.h"
#include "ui/shell/common/Choices.h"
#include "ui/shell/common/Dialog.h"
#include "ui/shell/common/LevelCell.h"

namespace idle {

struct RingConfig;

using Item_Ring = LevelCell;

// Raises the special rings, a level for each copy, and keeps their skills out of battle on request.
class Dialog_Ring : public Dialog {
 public:
  Dialog_Ring(Node* parent, std::string name);

 private:
  void Awake() override;
  void OnEnable() override { Show(); }
  void Show();
  void ShowItem(const RingConfig& ring);
  void ShowFee(std::int64_t level);

  void ChangeSelect(bool isOn);
  void OnClick_Ok();

  Choices<Item_Ring> items{this, "items"};
  Image Img_Ring{this, "Img_Ring"};
  Text Txt_Title{this, "Txt_Title"};
  Value Txt_Progress{this, "Txt_Progress"};
  Text Txt_Desc{this, "Txt_Desc"};
  AttrRows AttrList{this, "AttrList"};
  Text Txt_Metail{this, "Txt_Metail"};
  Text Txt_Fee{this, "Txt_Fee"};
  Toggle Tg_Select{this, "Tg_Select"};
  Button Btn_Ok{this, "Btn_Ok"};
  const RingConfig* CurrentConfig = nullptr;
};

}  // namespace idle
