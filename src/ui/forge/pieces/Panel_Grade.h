#pragma once

#include <optional>

#include "engine/Widgets.h"
#include "ui/forge/common/ForgePanel.h"
#include "ui/forge/common/MaterialNeeds.h"
#include "ui/forge/common/WornItems.h"
#include "ui/shell/common/StrenthAttrItem.h"

namespace idle {

enum class EquipFamily;
struct GradeRules;
struct GradeSelectEvent;

// A piece at some layer, to look at only.
class GradePreview : public ItemBox {
 public:
  using ItemBox::ItemBox;

  void SetItem(const Equip& piece);
};

// Raises the layer of the pieces worn in one family's current plan: one at a time, or all at once
// for a fee. For the same fee a rebirth takes them all back to layer 1 and returns the materials.
class Panel_Grade : public ForgePanel {
 public:
  Panel_Grade(Node* parent, std::string name, EquipFamily family);

 private:
  void Start() override;
  void Load() override;
  void OnSelect(const GradeSelectEvent& event);

  void Show();
  void ShowResult();
  void ShowCost() override;

  // What the next layer costs; nothing at the top one.
  std::optional<MaterialBill> NextStep(const Equip& equip) const;
  // Pays for one layer and adds it, or changes nothing.
  bool Grade(Equip& equip) const;
  void OnClickOK();
  void BatchGrade();
  void BatchRestore();

  WornItems<ItemGrade> items{this, "items"};
  Text Txt_Title{this, "Txt_Title"};
  Text Txt_Hint{this, "Txt_Hint"};
  GradePreview Box_Now{this, "Box_Now"};
  GradePreview Box_Next{this, "Box_Next"};
  Rows<StrenthAttrItem> AttrList{this, "AttrList"};
  Rows<Item_Metail_Need> metailList{this, "metailList"};
  Button Btn_OK{this, "Btn_OK"};
  Button Btn_Batch{this, "Btn_Batch"};
  Button Btn_Batch_Restore{this, "Btn_Batch_Restore"};
  const GradeRules& rules_;
  EquipPtr SelectEquip;
};

}  // namespace idle
