#pragma once

#include "ui/shell/common/Dialog.h"

namespace idle {

struct ShowDialogUserAttrEvent;

class Item_Attr : public Node {
 public:
  using Node::Node;

  void SetContent(int attrId, double attrValue);

 private:
  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Value{this, "Txt_Value"};
};

// Lists the player's bonuses and multipliers, without what buffs and skills add.
class Dialog_Attr : public Dialog {
 public:
  Dialog_Attr(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  void Show(const ShowDialogUserAttrEvent& event);

  Rows<Item_Attr> items{this, "items"};
};

}  // namespace idle
