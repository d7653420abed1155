/*
 * Supplies the rules for feeding one exclusive item to another: the layer cap, the accepted
 * materials, the price and the preview. The main item's layer ties them together, since it decides
 * both whether the item can still grow and which table row gives the bill.
 */
#include "ui/forge/exclusives/Panel_Devour.h"

#include "config/tables/combat/RuneTables.h"
#include "config/tables/goods/ExclusiveTables.h"
#include "core/Log.h"
#include "game/GameProcessor.h"
#include "items/ExclusiveItem.h"
#include "profile/User.h"
#include "ui/shell/common/Prompts.h"

namespace idle {
namespace {

constexpr std::size_t MaxMaterial = 240;

}  // namespace

void Item_Rune_Suit::SetItem(int runeId, int suitId) {
  Txt_Rune.SetText(runeId > 0 ? SkillRuneConfigCategory::Instance().Get(runeId).Name : "无");
  Txt_Suit.SetText(suitId > 0 ? SkillSuitConfigCategory::Instance().Get(suitId).Name : "无");
}

Panel_Devour::Panel_Devour(Node* parent, std::string name, const ExclusiveSet& set)
    : ExclusivePanel(parent, std::move(name), set,
                     {MaxMaterial, ComBoxType::Exclusive_Devour_Material}) {}

bool Panel_Devour::Accept(const ExclusiveItem& main) const {
  if (set_.Cycle == kHolySet.Cycle) {
    Log::Debug(fmt::format("ex layer:{} max layer:{}", main.GetLayer(), MaxLayer()));
  }
  if (!IsAtCap(main)) return true;
  Refuse("已经满阶了");
  return false;
}

// With a StartLayer of 2 and an exclusive limit of 3 the cap is 5: an item at layer 4 can still
// devour, and one at layer 5 cannot.
int Panel_Devour::MaxLayer() const { return Player().GetExclusiveLimit() + set_.StartLayer; }

bool Panel_Devour::IsAtCap(const ExclusiveItem& main) const {
  return main.GetLayer() >= MaxLayer();
}

// The holy set takes an orange item of any family.
bool Panel_Devour::IsSuitable(const ExclusiveItem& material) const {
  return set_.Cycle == kHolySet.Cycle || material.ExclusiveConfig->Cycle == set_.Cycle;
}

MaterialBill Panel_Devour::Bill() const {
  // Priced by the layer before the rise, so an item at layer 2 pays by the row for 2.
  const auto& config = ExclusiveDevourConfigCategory::Instance().GetByCycleAndLevel(
      set_.Cycle, SelectMain->GetLayer());
  return BillOf(config.ItemIdList, config.ItemCountList);
}

void Panel_Devour::ShowResult() {
  const ExclusiveItem* material = Material();
  AddItem.SetActive(material != nullptr);
  if (material) AddItem.SetItem(material->RuneConfigId, material->SuitConfigId);

  ItemList.Clear();
  if (!SelectMain) return;
  ItemList.Add().SetItem(SelectMain->RuneConfigId, SelectMain->SuitConfigId);
  for (std::size_t i = 0; i < SelectMain->SuitConfigIdList.size(); ++i) {
    ItemList.Add().SetItem(SelectMain->RuneConfigIdList.at(i), SelectMain->SuitConfigIdList[i]);
  }

  // The attributes follow the layer alone, so any item will do for the preview.
  ExclusiveItem next = *SelectMain;
  // Works on the copy, so that a preview does not raise the worn item.
  next.Devour(*SelectMain);
  ShowGains(next);
}

// Needs a chosen material item. ShowCost keeps the OK button hidden until there is one.
void Panel_Devour::Apply() { SelectMain->Devour(*Material()); }

}  // namespace idle
