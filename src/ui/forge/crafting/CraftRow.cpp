/*
 * Shows a craftable product with its quality and the number held, and sends both buttons through
 * one affordability check before the derived row's Craft runs. Derived rows call ShowTarget when
 * they recount. The second button starts hidden and appears only if a derived row shows it.
 */
#include "ui/forge/crafting/CraftRow.h"

#include <algorithm>

#include "config/tables/goods/EquipTables.h"
#include "config/tables/goods/ItemTables.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "items/Item.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"
#include "ui/shell/common/Labels.h"
#include "ui/shell/common/Prompts.h"

namespace idle {
namespace {

// As far as the tables tell without making the item.
int QualityOf(ItemType type, int id) {
  if (type == ItemType::Equip) return EquipConfigCategory::Instance().Get(id).Quality;
  if (type == ItemType::GiftPack) return GiftPack(id).GetQuality();
  const auto& items = ItemConfigCategory::Instance();
  // An id that the item table lacks counts as quality 1, so this Get is not asked for a missing
  // row.
  return items.Contain(id) ? items.Get(id).Quality : 1;
}

}  // namespace

CraftRow::CraftRow(Node* parent, std::string name) : Node(parent, std::move(name)) {
  Btn_Ok.OnClick.Add([this] { OnClickOK(false); });
  Btn_Ok_All.OnClick.Add([this] { OnClickOK(true); });
  Btn_Ok_All.SetActive(false);
}

void CraftRow::ShowTarget(std::string_view name, int type, int id) {
  TargetName.SetText(InTwoLines(name));
  Quality.Set(std::max(QualityOf(ItemType{type}, id), 1));
  Txt_Held.SetText(StringHelper::FormatNumber(Player().Bag().Count(ItemType{type}, id)));
}

void CraftRow::OnClickOK(bool asManyAsPossible) {
  if (!IsAffordable()) return Refuse("材料不足");
  Craft(asManyAsPossible);
}

}  // namespace idle
