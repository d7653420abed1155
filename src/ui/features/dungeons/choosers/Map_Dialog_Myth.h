#pragma once

#include "ui/features/dungeons/choosers/Chooser.h"

namespace idle {

// The chooser of the myth maps. Each opens once the one before it is cleared this week.
class Map_Dialog_Myth : public Chooser {
 public:
  Map_Dialog_Myth(Node* parent, std::string name);

 private:
  void OnEnable() override;
  void ShowItemMax();
  void OnClick_NavigateMap(int id);

  ChoiceList items{this, "items"};
};

}  // namespace idle
