/*
 * Draws the wing's level, price and attributes, and buys one level at a time. Show reads the level
 * once and hands it to ShowFee and ShowAttributes. FeeToReach decides for the buttons, the price
 * line and OnStrong alike whether a next level exists.
 */
#include "ui/features/wing/Dialog_Wing.h"

#include <fmt/core.h>

#include <optional>

#include "config/tables/growth/GrowthTables.h"
#include "game/GameProcessor.h"
#include "items/ItemHelper.h"
#include "profile/User.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

const WingConfig* BandOf(std::int64_t level) {
  return WingConfigCategory::Instance().GetByLevel(level);
}

// None past the cap or the last band.
std::optional<std::int64_t> FeeToReach(std::int64_t level) {
  const WingConfig* band = BandOf(level);
  // The limit is inclusive, and the band is tested before GetFee is called on it.
  if (!band || level > Player().GetWingLimit()) return std::nullopt;
  return band->GetFee(level);
}

}  // namespace

Dialog_Wing::Dialog_Wing(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "features/wing/Dialog_Wing") {
  Btn_Full.OnClick.Add([this] { OnClick_Close(); });
  Btn_Active.OnClick.Add([this] { OnStrong(); });
  Btn_Strong.OnClick.Add([this] { OnStrong(); });
}

void Dialog_Wing::Show() {
  const auto level = Player().WingData.Data;
  Level.Set(static_cast<double>(level));
  txt_Level.SetText(fmt::format("等级:{}", level));
  txt_Limit.SetText(std::to_string(Player().GetWingLimit()));
  ShowFee(level);
  ShowAttributes(level);
}

void Dialog_Wing::ShowFee(std::int64_t level) {
  const auto fee = FeeToReach(level + 1);
  const auto held = Player().GetMaterialCount(ItemHelper::SpecialId_Wing_Stone);
  // Tests that there is a fee, not its size, so a fee of 0 would still show a button.
  Btn_Active.SetActive(fee && level < 1);
  Btn_Strong.SetActive(fee && level >= 1);
  txt_Held.SetText(std::to_string(held));
  txt_Fee.SetText(fee ? PriceText(fmt::format("需要:{} 凤凰之羽", *fee), held >= *fee) : "已满级");
}

void Dialog_Wing::ShowAttributes(std::int64_t level) {
  const WingConfig* next = BandOf(level + 1);
  // The next level's band names the attributes; at the last level there is none, and the current
  // band stands in.
  const WingConfig* listed = next ? next : BandOf(level);
  if (!listed) return AtrrList.Clear();
  AtrrList.ShowLevel(listed->AttrIdList, level, [](int i, std::int64_t at) {
    // The level asked about may lie in another band than the listed one, so each call finds its
    // own.
    const WingConfig* band = BandOf(at);
    return band ? band->GetAttr(i, at) : 0;
  });
}

void Dialog_Wing::OnStrong() {
  // The fee is worked out afresh from the stored level, not taken from what was last drawn.
  if (const auto fee = FeeToReach(Player().WingData.Data + 1)) {
    Upgrade(Cost().Material(ItemHelper::SpecialId_Wing_Stone, *fee), kShortOfMaterials,
            [] { ++Player().WingData.Data; });
  }
  Show();
}

}  // namespace idle
