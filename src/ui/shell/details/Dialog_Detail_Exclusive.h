#pragma once

#include "ui/shell/details/PieceDialog.h"

namespace idle {

struct ShowExclusiveCardEvent;

// An exclusive item, with all that it has devoured and the state of its set.
class Dialog_Detail_Exclusive : public WearableDialog {
 public:
  Dialog_Detail_Exclusive(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  void OnShow(const ShowExclusiveCardEvent& event);
  void ShowLevel(const ExclusiveItem& item);
  void ShowGroup(const ExclusiveItem& item);

  DetailBlock<Item_Rune_Level> tran_LevelAttribute{this, "tran_LevelAttribute", "[词条等级]"};
  TextBlock tran_DoubleHitAttribute{this, "tran_DoubleHitAttribute", "[连击效果]"};
};

}  // namespace idle
