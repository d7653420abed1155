#pragma once

#include "ui/features/dungeons/choosers/Chooser.h"

namespace idle {

// The chooser of the three pill tracks, which share one allowance of time.
class Map_Dialog_Pill : public Chooser {
 public:
  Map_Dialog_Pill(Node* parent, std::string name);
  void OnBattleStart() override;

 private:
  void OnEnable() override;
  void OnClick_Close() override;
  void ShowPanel(int track);
  // The pill time, which the turn of the day may have topped up.
  void ShowTime();
  void OnClick_NavigateMap(int id);

  Tabs tabs{this, "tabs"};
  Text Txt_Desc{this, "Txt_Desc"};
  Text Txt_Time{this, "Txt_Time"};
  ChoiceList items{this, "items"};
};

}  // namespace idle
