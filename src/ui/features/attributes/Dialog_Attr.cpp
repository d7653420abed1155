/*
 * Lists a fixed choice of the player's attributes, one per row, when an event asks for it.
 * OnBattleStart subscribes Show to that event, and until then the event does not reach the dialog.
 * Show activates the dialog and writes every row afresh from the player's AttributeBonus. Values
 * are read only at that moment, so a change made while the dialog is open appears with the next
 * event.
 */
#include "ui/features/attributes/Dialog_Attr.h"

#include <array>

#include "core/events/FeatureEvents.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle {
namespace {

// The order here is the order of the rows, and the length sets their number, so adding or moving
// an attribute needs no other change in this file. The lambda keeps the enum's short names out of
// the rest of the file.
constexpr auto kListed = [] {
  using enum AttributeEnum;
  return std::array{AttIncrea,
                    HpIncrea,
                    DefIncrea,
                    PhyAttIncrea,
                    MagicAttIncrea,
                    SpiritAttIncrea,
                    MoveSpeed,
                    DefIgnore,
                    Miss,
                    AurasDamageIncrea,
                    AurasDamageResist,
                    AurasAttrIncrea,
                    PhyDamage,
                    MulPhyDamageRise,
                    MagicDamage,
                    MulMagicDamageRise,
                    SpiritDamage,
                    MulSpiritDamageRise,
                    MulAttr,
                    MulHp,
                    MulDef,
                    MulAttrPhy,
                    MulAttrMagic,
                    MulAttrSpirit,
                    MulDamageIncrea,
                    MulDamageResist,
                    Accuracy,
                    BurstMul,
                    ExpFinal,
                    GoldFinal,
                    BurstFinal,
                    QualityFinal,
                    StrongMul,
                    SecondExp,
                    SecondGold,
                    CritDamage,
                    CritRateResist,
                    CritFinal,
                    LuckyFinal,
                    MetailFinal,
                    DropFinal};
}();

}  // namespace

// The id picks the name and also the format of the value, so both calls must get the same one.
void Item_Attr::SetContent(int attrId, double attrValue) {
  Txt_Name.SetText(StringHelper::FormatAttrValueName(attrId));
  Txt_Value.SetText(StringHelper::FormatAttrValueText(attrId, attrValue));
}

Dialog_Attr::Dialog_Attr(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "features/attributes/Dialog_Attr") {}

void Dialog_Attr::OnBattleStart() { GlobalBus().AddListener(this, &Dialog_Attr::Show); }

void Dialog_Attr::Show(const ShowDialogUserAttrEvent& /*event*/) {
  SetActive(true);
  // The rows must match the list in number before the loop indexes them.
  items.Resize(kListed.size());
  for (std::size_t i = 0; i < kListed.size(); ++i) {
    items[i].SetContent(static_cast<int>(kListed[i]),
                        Player().AttributeBonus.GetBaseAttr(kListed[i]));
  }
}

}  // namespace idle
