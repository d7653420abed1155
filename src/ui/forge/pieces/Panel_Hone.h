#pragma once

#include <cstdint>

#include "engine/Widgets.h"
#include "ui/forge/common/ForgePanel.h"
#include "ui/forge/common/WornItems.h"
#include "ui/shell/common/Choices.h"

namespace idle {

// A random entry with what honing has added to it and, while chosen, what the next level adds.
class Item_Hone : public Node {
 public:
  Item_Hone(Node* parent, std::string name);

  void SetItem(int attrId, std::int64_t attrValue, int honeLvel, int layer);

  Toggle toggle{this, "toggle"};

 private:
  Text Txt_Base{this, "Txt_Base"};
  Text Txt_Rise{this, "Txt_Rise"};
};

// Raises the random entries of the pieces worn in the normal plan for red stones. Each layer of a
// piece allows its entries one more level.
class Panel_Hone : public ForgePanel {
 public:
  Panel_Hone(Node* parent, std::string name);

 private:
  void Load() override;
  void OnSelectMain(EquipPtr equip);
  void OnSelectAttr(int index);

  void Show();
  void ShowCost() override;

  bool HasEntry() const;
  bool CanRise() const;
  int GetNeedNumber() const;
  void OnClickOK();
  void BatchHone();

  WornItems<> mainList{this, "mainList"};
  Text Txt_Title{this, "Txt_Title"};
  Text Txt_Hint{this, "Txt_Hint"};
  Choices<Item_Hone> honeList{this, "honeList"};
  Text Txt_FeeName{this, "Txt_FeeName"};
  Text Txt_Fee{this, "Txt_Fee"};
  Button Btn_OK{this, "Btn_OK"};
  Button Btn_Batch{this, "Btn_Batch"};
  EquipPtr SelectEquip;
  int SelectAttrIndex = 0;
};

}  // namespace idle
