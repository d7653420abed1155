/*
 * Sells strengthening levels of the chosen slot for gold, singly or in a batch. Both buttons end
 * in Strengthen, which sums the prices of as many levels as the gold allows, pays once and then
 * stores the level reached. The display prices the next level with the same helpers as the
 * purchase.
 */
#include "ui/forge/slots/Panel_Strengthen.h"

#include <algorithm>

#include "config/tables/goods/ForgeTables.h"
#include "config/tables/growth/LevelTables.h"
#include "core/events/ForgeEvents.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "profile/TaskHelper.h"
#include "profile/User.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

constexpr std::int64_t kLongestBatch = 10'000;

// The fee band of a level that the player may buy; null past the cap or the last band.
const EquipStrengthFeeConfig* BandOnSale(std::int64_t level) {
  if (level > Player().GetStrengthLimit()) return nullptr;
  return EquipStrengthFeeConfigCategory::Instance().GetByLevel(level);
}

double Growth(std::int64_t level) {
  return static_cast<double>(LevelConfigCategory::GetLevelAttr(level));
}

// The fee is fixed within a band, but the growth is that of the level being bought, so each level
// has its own price.
double PriceOf(const EquipStrengthFeeConfig& band, std::int64_t level) {
  return static_cast<double>(band.Fee) * Growth(level);
}

}  // namespace

Panel_Strengthen::Panel_Strengthen(Node* parent, std::string name)
    : SlotPanel(parent, std::move(name), ItemForge::Kind::Strengthen, "强化") {
  Btn_Strengthen.OnClick.Add([this] { Strengthen(1, "没有足够的金币", "强化成功"); });
  Btn_Strengthen_Batch.OnClick.Add(
      [this] { Strengthen(kLongestBatch, "金币不够", "一键强化成功"); });
}

void Panel_Strengthen::Awake() { FollowChoice<EquipStrengthSelectEvent>(); }

std::int64_t Panel_Strengthen::LevelOf(int slot) const { return Player().GetStrengthLevel(slot); }

void Panel_Strengthen::ShowCost() {
  const auto nextLevel = Level() + 1;
  const auto* band = BandOnSale(nextLevel);
  Btn_Strengthen.SetActive(band != nullptr);
  Btn_Strengthen_Batch.SetActive(band != nullptr);
  if (!band) return Txt_Fee.SetText(kAtCap);
  const double price = PriceOf(*band, nextLevel);
  Txt_Fee.SetText(PriceText(StringHelper::FormatNumber(price), Player().MagicGold.Data >= price));
}

void Panel_Strengthen::ShowAttributes() {
  const auto nextLevel = Level() + 1;
  const auto* config = EquipStrengthConfigCategory::Instance().GetByPositioin(SelectPosition);
  const auto refinePercent = static_cast<double>(Player().GetRefineStrenthPercetn(SelectPosition));
  // A slot without a config gets an empty list, and the loop below then never touches the null
  // pointer.
  AttrList.Resize(config ? config->AttrList.size() : 0);
  for (std::size_t i = 0; i < AttrList.size(); ++i) {
    const auto unit = static_cast<double>(config->AttrValueList.at(i));
    AttrList[i].SetContent(config->AttrList[i], unit * Growth(nextLevel), refinePercent,
                           unit * static_cast<double>(nextLevel));
  }
}

void Panel_Strengthen::Strengthen(std::int64_t mostLevels, std::string_view shortText,
                                  std::string doneText) {
  User& user = Player();
  const auto before = Level();
  const auto* band = BandOnSale(before + 1);
  // At the cap a click buys nothing and only redraws.
  if (!band) return Show();

  // A batch stays inside one fee band, so a single fee serves the whole run.
  const auto lastLevel =
      std::min({band->EndLevel, std::int64_t{user.GetStrengthLimit()}, before + mostLevels});
  // The first level is priced even if the gold cannot cover it, which leaves the refusal to
  // TryPay. Further levels join while the whole sum still fits: with prices of 100, 110 and 120
  // and 250 gold, the sum stops at 210 and two levels are bought. A single purchase has lastLevel
  // equal to level, so the loop does not run.
  auto level = before + 1;
  double price = PriceOf(*band, level);
  while (level < lastLevel && price + PriceOf(*band, level + 1) <= user.MagicGold.Data) {
    price += PriceOf(*band, ++level);
  }
  // The sum is paid in one go before the level is written, so a failed payment leaves the slot as
  // it was.
  if (!TryPay(Cost().Gold(price), shortText)) return;

  user.MagicEquipStrength[SelectPosition].Data = level;
  Game().UpdateInfo();
  // Has to follow the write above, because Show reads the level back from the player.
  Show();
  TaskHelper::CheckTask(TaskType::Strength, 1);
  Toast(std::move(doneText), ToastTypeEnum::Success);
}

}  // namespace idle
