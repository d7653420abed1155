#pragma once

#include <cstdint>

#include "ui/shell/details/PieceDialog.h"

namespace idle {

struct ShowEquipDetailEvent;

// A piece of equipment, with the bonuses of the slot that it was opened for.
class Dialog_EquipDetail : public WearableDialog {
 public:
  Dialog_EquipDetail(Node* parent, std::string name);

  void OnBattleStart() override;

  // The value, what `percent` of it adds, and the attribute's name.
  static std::string FormatAttrText(int attr, double val, std::int64_t percent);
  // A random entry: its value with its hone bonus, what the quality bonus adds, and the name.
  static std::string FormatEquipAttrText(int attrId, std::int64_t baseValue, std::int64_t riseValue,
                                         std::int64_t percentValue);

 private:
  void OnShowEquipDetailEvent(const ShowEquipDetailEvent& event);
  void ShowAttributes(const Equip& equip, int position);
  void ShowGroup(const Equip& equip);
  void ShowRed(const Equip& equip);

  TextBlock tran_RandomAttribute{this, "tran_RandomAttribute", "[随机属性]"};
  TextBlock tran_QualityAttribute{this, "tran_QualityAttribute", "[品质属性]"};
  DetailBlock<Item_Equip_Red> tran_RedAttribute{this, "tran_RedAttribute"};
};

}  // namespace idle
