#pragma once

#include "ui/features/dungeons/choosers/Chooser.h"

namespace idle {

// The chooser of the world maps, which start afresh every ten days.
class Map_Dialog_World : public Chooser {
 public:
  Map_Dialog_World(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  void OnEnable() override;
  void Update() override;

  void ShowWorlds();
  void ShowCountdown();
  void OnClickOk(int id);

  Text Txt_Des{this, "Txt_Des"};
  ChoiceList items{this, "items"};
  Toggle toggle_Auto{this, "toggle_Auto"};
  double doTime = 0;
};

}  // namespace idle
