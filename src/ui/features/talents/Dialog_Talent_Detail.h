#pragma once

#include "ui/shell/common/Dialog.h"

namespace idle {

struct TalentConfig;

std::string TalentSprite(const TalentConfig& talent);

// One talent: buys a level of it, or as many as the free points pay for.
class Dialog_Talent_Detail : public Dialog {
 public:
  Dialog_Talent_Detail(Node* parent, std::string name);

  void Open(int tid);

  Signal<> OnBought;

 private:
  void Show();
  void Buy(int mostLevels);

  Image Img_Logo{this, "Img_Logo"};
  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Desc{this, "Txt_Desc"};
  Text Txt_Current{this, "Txt_Current"};
  Text Txt_Next{this, "Txt_Next"};
  Text Txt_Cost{this, "Txt_Cost"};
  Text Txt_Require{this, "Txt_Require"};
  Button Btn_OK{this, "Btn_OK"};
  Button Btn_OK_Batch{this, "Btn_OK_Batch"};
  int Tid = 0;
};

}  // namespace idle
