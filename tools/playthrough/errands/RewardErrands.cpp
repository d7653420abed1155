// What the floating menu gives away: the daily rewards and the three exchanges.

#include <fmt/format.h>

#include "game/GameProcessor.h"
#include "headless/WidgetDriver.h"
#include "items/ItemHelper.h"
#include "playthrough/PlayHour.h"
#include "playthrough/errands/Errands.h"
#include "profile/User.h"
#include "ui/shell/rewards/Com_AD.h"

namespace idle {
namespace {

// A newcomer follows the guide for a while before looking into the menu.
constexpr double kSecondsBeforeTheMenu = 600;
constexpr double kButtonRestSeconds = 1.2;

bool OpenFromMenu(PlayHour& hour, std::string_view button) {
  hour.CloseDialogs();
  if (hour.Day() == 1 && hour.Now().seconds < kSecondsBeforeTheMenu) return false;
  hour.SetToggle("Tg_Expend", true);
  return hour.TryTap(fmt::format("Menu/{}", button));
}

void ClaimDailyRewards(PlayHour& hour) {
  using enum ADTypeEnum;
  // In the order of the panel's buttons.
  for (int button = 0; const ADTypeEnum kind : {GoldCount, ExpCount, CopyTicketCount, StoneCount}) {
    ++button;
    if (!Com_AD::CheckCount(kind) || !OpenFromMenu(hour, "btn_AD")) continue;
    while (Com_AD::CheckCount(kind)) {
      hour.Tap(fmt::format("Btn_Read{}", button));
      const bool refused = !hour.Toast().empty();
      hour.Wait(kButtonRestSeconds);
      if (refused) return;
      hour.Used("daily reward");
    }
  }
}

std::int64_t Tokens() { return Player().GetMaterialCount(ItemHelper::SpecialId_Chunjie); }

void Exchange(PlayHour& hour, std::string_view button, std::string_view operation) {
  if (Tokens() == 0 || !OpenFromMenu(hour, button)) return;
  for (int row = 0; row < hour.RowCount("itemList"); ++row) {
    const auto* price = hour.Find<Text>(fmt::format("itemList/{}/Txt_Cost_Content", row));
    if (!price || std::stoll(WithoutColorTags(price->GetText())) > Tokens()) continue;
    if (hour.TryTap(fmt::format("itemList/{}/Btn_Batch", row)) && hour.Toast().empty()) {
      hour.Used(operation);
    }
  }
}

// The offers that pass soonest come first.
void SpendTokens(PlayHour& hour) {
  Exchange(hour, "Btn_Festive_Week", "weekend exchange");
  Exchange(hour, "Btn_Seven_Day", "seven-day exchange");
  Exchange(hour, "Btn_Festive", "festive exchange");
}

}  // namespace

Errands RewardErrands() {
  return {{ClaimDailyRewards, {"daily reward"}},
          {SpendTokens, {"weekend exchange", "seven-day exchange", "festive exchange"}}};
}

}  // namespace idle
