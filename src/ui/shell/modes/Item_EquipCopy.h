#pragma once

#include "core/enums/BattleEnums.h"
#include "engine/Widgets.h"

namespace idle {

enum class CopyType {
  装备副本 = 1,
  幻影挑战 = 2,
  BossFamily = 3,
  AnDian = 4,
  Defend = 5,
  HeorPhantom = 6,
  Mine = 7,
  Infinite = 8,
  Legacy = 9,
  Pill = 10,
  Babel = 11,
  Myth = 12,
  World = 13,
};

// A tile of the mode list: the mode's emblem and how far the player has come in it. A tap opens the
// mode's chooser, or starts a mode that has none.
class Item_EquipCopy : public Component {
 public:
  Item_EquipCopy(Node* parent, std::string name, CopyType type);

  void ShowProgress();

 private:
  void OnEnable() override { ShowProgress(); }
  void OnClick() const;

  CopyType Type;
  Image Emblem{this, "Emblem"};
  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Summary{this, "Txt_Summary"};
  Text Txt_Progress{this, "Txt_Progress"};
  Button button{this, "button"};
};

}  // namespace idle
