/*
 * Sells reform levels of the chosen slot, each for stones and gold together. BandOnSale and
 * GoldFee serve both the display and the purchase, so the fee shown is the fee charged. The cap
 * depends on the slot, so it is looked up again for the current choice.
 */
#include "ui/forge/slots/Panel_Reform.h"

#include "config/tables/goods/ForgeTables.h"
#include "core/events/ForgeEvents.h"
#include "core/text/StringHelper.h"
#include "items/ItemHelper.h"
#include "profile/User.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

constexpr int kStone = ItemHelper::SpecialId_Reform_Stone;
constexpr double UnitGold = 1e16;

}  // namespace

Panel_Reform::Panel_Reform(Node* parent, std::string name)
    : SlotPanel(parent, std::move(name), ItemForge::Kind::Reform, "改造") {
  Btn_Reform.OnClick.Add([this] { Reform(); });
}

void Panel_Reform::Awake() { FollowChoice<EquipReformSelectEvent>(); }

std::int64_t Panel_Reform::LevelOf(int slot) const { return Player().GetReformLevel(slot); }

const EquipReformFeeConfig* Panel_Reform::BandOnSale() const {
  // Compares the level held: with a limit of 5, level 4 still gets the band of level 5, while
  // level 5 gets null.
  if (Level() >= Player().GetReformLimit(SelectPosition)) return nullptr;
  return EquipReformFeeConfigCategory::Instance().GetByLevel(Level() + 1);
}

double Panel_Reform::GoldFee(const EquipReformFeeConfig& band) const {
  // The table counts gold in units of UnitGold, so a fee of 3 costs 3e16.
  return band.GetFee(Level() + 1) * UnitGold;
}

void Panel_Reform::ShowCost() {
  const auto* band = BandOnSale();
  AtCap.SetActive(band == nullptr);
  if (!band) {
    Reform_Txt_Fee.SetText(kAtCap);
    Reform_Txt_Fee1.SetText(kAtCap);
    return Btn_Reform.SetActive(false);
  }
  const auto stones = Player().GetMaterialCount(kStone);
  const double gold = GoldFee(*band);
  const bool goldSuffices = Player().MagicGold.Data >= gold;
  Reform_Txt_Fee.SetText("需要改造石：" + PriceText(fmt::format("{}/{}", stones, band->StoneFee),
                                                    stones >= band->StoneFee));
  Reform_Txt_Fee1.SetText("需要金币：" + PriceText(StringHelper::FormatNumber(gold), goldSuffices));
  // Short gold hides the button but short stones do not, which is why Reform still has to choose
  // between two texts.
  Btn_Reform.SetActive(goldSuffices);
}

void Panel_Reform::ShowAttributes() {
  const auto& config = EquipReformConfigCategory::Instance().Get(SelectPosition);
  AttrList.Resize(config.AttrList.size());
  for (std::size_t i = 0; i < AttrList.size(); ++i) {
    const auto value = config.GetAttr(Level(), static_cast<std::int64_t>(i));
    // An attribute stays hidden until the slot reaches its own required level. The three lists of
    // the config run in parallel, and at() throws if one of them is shorter than AttrList.
    AttrList[i].SetActive(Level() >= config.RequireLevel.at(i));
    AttrList[i].SetContent(config.AttrList[i], static_cast<double>(value),
                           static_cast<double>(config.AttrValueList.at(i)));
  }
}

void Panel_Reform::Reform() {
  const auto* band = BandOnSale();
  if (!band) return Refuse("改造等级满级了");
  // Settled before Upgrade is called, as the text goes in with the cost. When both stones and gold
  // are short, the stones are named.
  const bool stonesShort = Player().GetMaterialCount(kStone) < band->StoneFee;
  Upgrade(
      Cost().Material(kStone, band->StoneFee).Gold(GoldFee(*band)),
      stonesShort ? "没有足够的改造石头" : "没有足够的金币",
      [this] { ++Player().MagicEquipReform[SelectPosition].Data; }, Reach::Hero);
  Show();
}

}  // namespace idle
