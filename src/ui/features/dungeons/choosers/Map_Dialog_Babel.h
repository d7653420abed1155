#pragma once

#include "ui/features/dungeons/choosers/Chooser.h"

namespace idle {

// The chooser of the Babel tower: the floor to fight next and its reward.
class Map_Dialog_Babel : public Chooser {
 public:
  Map_Dialog_Babel(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  void OnEnable() override { Show(); }

  void Show();
  void ShowCount();
  void OnClick_Start();

  Text Txt_Floor0{this, "Txt_Floor0"};
  Text Txt_Floor1{this, "Txt_Floor1"};
  Text Txt_Floor2{this, "Txt_Floor2"};
  Text Txt_Progress{this, "Txt_Progress"};
  Text Txt_Count{this, "Txt_Count"};
  Text Txt_Reward{this, "Txt_Reward"};
  Toggle toggle_Auto{this, "toggle_Auto"};
  Button Btn_Start{this, "Btn_Start"};
};

}  // namespace idle
