/*
 * Sells refine levels of the chosen slot one at a time for refine stones. The band of the next
 * level decides the fee, whether the button shows and whether a click is refused. After a click
 * Show reads the level back and redraws cost and attributes.
 */
#include "ui/forge/slots/Panel_Refine.h"

#include <array>

#include "config/tables/goods/ForgeTables.h"
#include "core/enums/Attributes.h"
#include "core/events/ForgeEvents.h"
#include "items/ItemHelper.h"
#include "profile/User.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

constexpr int kStone = ItemHelper::SpecialId_EquipRefineStone;

struct Bonus {
  AttributeEnum attribute;
  std::int64_t (*percentAt)(std::int64_t level);
};

constexpr std::array kBonuses{
    Bonus{AttributeEnum::EquipBaseIncrea, EquipRefineConfig::GetBaseAttrPercent},
    Bonus{AttributeEnum::EquipRandomIncrea, EquipRefineConfig::GetQualityAttrPercent},
    Bonus{AttributeEnum::EquipStrengthIncrea, EquipRefineConfig::GetStengthPercent}};

// Takes the level to be bought, not the one held. Null means that it is past the player's limit or
// that the table has no band for it: with a limit of 50, level 50 is still sold and 51 is not.
const EquipRefineConfig* BandOnSale(std::int64_t level) {
  if (level > Player().GetRefineLimit()) return nullptr;
  return EquipRefineConfigCategory::Instance().GetByLevel(level);
}

}  // namespace

Panel_Refine::Panel_Refine(Node* parent, std::string name)
    : SlotPanel(parent, std::move(name), ItemForge::Kind::Refine, "精炼") {
  Btn_Refine.OnClick.Add([this] { Refine(); });
}

void Panel_Refine::Awake() { FollowChoice<EquipRefineSelectEvent>(); }

std::int64_t Panel_Refine::LevelOf(int slot) const { return Player().GetRefineLevel(slot); }

void Panel_Refine::ShowCost() {
  const auto* band = BandOnSale(Level() + 1);
  const auto held = Player().GetMaterialCount(kStone);
  Txt_Held.SetText(std::to_string(held));
  Btn_Refine.SetActive(band != nullptr);
  if (!band) return Refine_Txt_Fee.SetText(kAtCap);
  const auto fee = band->GetFee(Level() + 1);
  Refine_Txt_Fee.SetText(PriceText(std::to_string(fee), held >= fee));
}

void Panel_Refine::ShowAttributes() {
  // Asks the table alone and not the player's limit, so the next gain stays in view while only
  // that limit stops the purchase.
  const bool hasNext = EquipRefineConfigCategory::Instance().GetByLevel(Level() + 1) != nullptr;
  AttrList.Resize(kBonuses.size());
  for (std::size_t i = 0; const auto& [attribute, percentAt] : kBonuses) {
    const auto now = static_cast<double>(percentAt(Level()));
    const auto next = static_cast<double>(percentAt(Level() + 1));
    StrenthAttrItem& row = AttrList[i++];
    // A percentage that would still be 0 at the next level gets no row. One that goes from 0 to 5
    // shows 0 with a gain of 5.
    row.SetActive(hasNext && next > 0);
    row.SetContent(static_cast<int>(attribute), now, next - now);
  }
}

void Panel_Refine::Refine() {
  const auto* band = BandOnSale(Level() + 1);
  if (!band) return Refuse("精练等级满级了");
  Upgrade(Cost().Material(kStone, band->GetFee(Level() + 1)), "没有足够的精炼石",
          [this] { ++Player().MagicEquipRefine[SelectPosition].Data; });
  Show();
}

}  // namespace idle
