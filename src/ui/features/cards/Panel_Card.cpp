/*
 * Shows the ordinary cards of one stage and raises a card by one level on a tap. Panel_Card picks
 * the stage's cards and hands each to a row, which works out its level, bonus and price from the
 * player's current data. After a paid upgrade the row signals OnRaised, and the panel answers by
 * drawing the whole stage again.
 */
#include "ui/features/cards/Panel_Card.h"

#include "config/tables/growth/CardTables.h"
#include "core/Log.h"
#include "core/Numeric.h"
#include "core/text/QualityConfigHelper.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "profile/User.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {

Item_Card::Item_Card(Node* parent, std::string name) : Node(parent, std::move(name)) {
  button.OnClick.Add([this] { OnPointerClick(); });
}

// Must run before a row is drawn or tapped, because Show, ShowBonus and OnPointerClick all read
// Config without a null test.
void Item_Card::SetContent(const CardConfig& config) {
  Config = &config;
  Quality.Set(config.Quality);
  Txt_Name.SetText(
      StringHelper::Colored(QualityConfigHelper::GetQualityColor(config.Quality), config.Name));
  Show();
}

void Item_Card::Show() {
  User& user = Player();
  const auto level = user.GetCardLevel(Config->Id);
  const int groupLevel = user.GetCardSpecialGroupLevel();
  const auto riseLevel = user.GetCardRiseLevel(Config->Quality, level, groupLevel);
  Log::Debug(
      fmt::format("card cardLevel : {},groupLevel:{},riseLevel{}", level, groupLevel, riseLevel));
  // The bonus counts the card's own level plus the levels lent to it, while the price below
  // depends on its own level alone. A card of level 10 with 3 lent reads as 10+3, has the bonus of
  // level 13 and pays the price for level 10.
  ShowBonus(SaturatingAdd(level, riseLevel), groupLevel);
  Txt_Level.SetText(riseLevel > 0 ? fmt::format("等级{}+{}", level, riseLevel)
                                  : fmt::format("等级{}", level));
  Txt_Limit.SetText(std::to_string(user.GetCardLimit(*Config)));
  Txt_Fee.SetText(
      HoldingText(user.GetItemMeterialCount(Config->RiseId), Config->CalNewUpNumber(level)));
}

// An AttrId above 0 makes this an attribute card, whose numbers are formatted by that attribute.
// Otherwise the value goes into the card's own description and the extra amounts are percentages.
// With an AttrValue of 2, an effective level of 13 gives 26, and a group bonus is appended after a
// plus sign only if it is above 0.
void Item_Card::ShowBonus(std::int64_t effectiveLevel, int groupLevel) {
  const auto value = SaturatingMultiply(effectiveLevel, std::int64_t{Config->AttrValue});
  const auto groupBonus = Config->GetCardRiseValue(effectiveLevel, groupLevel);
  const bool isAttribute = Config->AttrId > 0;
  const auto amount = [&](std::int64_t number) {
    return isAttribute
               ? StringHelper::FormatAttrValueText(Config->AttrId, static_cast<double>(number))
               : fmt::format("{}%", number);
  };
  const std::string effect =
      isAttribute ? StringHelper::FormatAttrText(Config->AttrId, static_cast<double>(value))
                  : StringHelper::Fmt(Config->Des, value);
  Txt_Attr_Current.SetText(groupBonus > 0 ? effect + "+" + amount(groupBonus) : effect);
  Txt_Attr_Rise.SetText("升级增加:" + amount(isAttribute ? Config->AttrValue : 1));
}

// Level, cap and price are read again at the tap instead of being taken from the texts. OnRaised
// fires only when Upgrade reports success, so a refused tap redraws nothing.
void Item_Card::OnPointerClick() {
  User& user = Player();
  const auto level = user.GetCardLevel(Config->Id);
  if (level >= user.GetCardLimit(*Config)) return Refuse("已经满级了");
  const Cost cost = Cost().Stock(Config->RiseId, Config->CalNewUpNumber(level));
  const auto raise = [&] { user.SaveCardLevel(Config->Id, 1); };
  if (Upgrade(cost, "您的材料不足", raise, Reach::Player)) OnRaised();
}

Panel_Card::Panel_Card(Node* parent, std::string name) : Node(parent, std::move(name)) {
  // Cards share materials and boost one another, so one upgrade can change every row.
  items.OnRowAdded.Add([this](Item_Card& row, int) { row.OnRaised.Add([this] { Show(Stage); }); });
}

void Panel_Card::Show(int stage) {
  // Kept so that the OnRaised handler can redraw the same stage.
  Stage = stage;
  const auto cards = CardConfigCategory::Instance().FindAll(
      [stage](const CardConfig& card) { return card.Stage == stage; });
  items.Resize(cards.size());
  for (std::size_t i = 0; i < cards.size(); ++i) items[i].SetContent(*cards[i]);
}

}  // namespace idle
