#pragma once

#include "battle/modes/waves/Battle_Defend.h"
#include "ui/features/dungeons/choosers/Chooser.h"

namespace idle {

// The chooser of the defend mode. A level opens when the one before it has been held to the end,
// and a level held once is swept for its whole reward without a fight.
class Dialog_Defend : public Chooser {
 public:
  static constexpr int kWaves = Battle_Defend::MaxProgress;

  Dialog_Defend(Node* parent, std::string name);

  void OnBattleStart() override;

  // Throws for a level that is not on offer.
  static std::string LevelName(int level);

 private:
  void OnEnable() override;

  void Show();
  void OnClick_Start(int level);
  void Sweep(int level);

  ChoiceList ItemList{this, "ItemList"};
};

}  // namespace idle
