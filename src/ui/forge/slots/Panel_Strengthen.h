#pragma once

#include <cstdint>

#include "engine/Widgets.h"
#include "ui/forge/slots/ItemForge.h"
#include "ui/shell/common/StrenthAttrItem.h"

namespace idle {

struct EquipStrengthSelectEvent;

// Raises the strengthening level of an equipment slot for gold.
class Panel_Strengthen : public Component {
 public:
  Panel_Strengthen(Node* parent, std::string name);

 private:
  void Start() override;
  void OnEnable() override;
  void OnSelect(const EquipStrengthSelectEvent& event);

  void Show();
  void ShowFee(std::int64_t nextLevel);
  void ShowAttributes(std::int64_t nextLevel);

  // Buys as many of `mostLevels` as the gold pays for.
  void Strengthen(std::int64_t mostLevels, std::string_view shortText, std::string doneText);

  Rows<ItemForge> items{this, "items"};
  ToggleGroup slotGroup_;
  Text Txt_Title{this, "Txt_Title"};
  Rows<StrenthAttrItem> AttrList{this, "AttrList"};
  Text Txt_Fee{this, "Txt_Fee"};
  Button Btn_Strengthen{this, "Btn_Strengthen"};
  Button Btn_Strengthen_Batch{this, "Btn_Strengthen_Batch"};
  int SelectPosition = 1;
};

}  // namespace idle
