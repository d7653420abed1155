// What the floating menu gives away: the daily rewards and the three exchanges.

#include <fmt/format.h>

#include "game/GameProcessor.h"
#include "headless/WidgetDriver.h"
#include "items/ItemHelper.h"
#include "playthrough/Session.h"
#include "playthrough/errands/Errands.h"
#include "profile/User.h"
#include "ui/shell/rewards/Com_AD.h"

namespace idle {
namespace {

// A newcomer follows the guide for a while before looking into the menu.
constexpr double kSecondsBeforeTheMenu = 600;
constexpr double kButtonRestSeconds = 1.2;

bool OpenFromMenu(Session& session, std::string_view button) {
  session.CloseDialogs();
  if (session.Day() == 1 && session.Now().seconds < kSecondsBeforeTheMenu) return false;
  session.SetToggle("Tg_Expend", true);
  return session.TryTap(fmt::format("Menu/{}", button));
}

void ClaimDailyRewards(Session& session) {
  using enum ADTypeEnum;
  // In the order of the panel's buttons.
  for (int button = 0; const ADTypeEnum kind : {GoldCount, ExpCount, CopyTicketCount, StoneCount}) {
    ++button;
    if (!Com_AD::CheckCount(kind) || !OpenFromMenu(session, "btn_AD")) continue;
    while (Com_AD::CheckCount(kind)) {
      session.Tap(fmt::format("Btn_Read{}", button));
      const bool refused = !session.Toast().empty();
      session.Wait(kButtonRestSeconds);
      if (refused) return;
      session.Used("daily reward");
    }
  }
}

std::int64_t Tokens() { return Player().GetMaterialCount(ItemHelper::SpecialId_Chunjie); }

void Exchange(Session& session, std::string_view button, std::string_view operation) {
  if (Tokens() == 0 || !OpenFromMenu(session, button)) return;
  for (int row = 0; row < session.RowCount("itemList"); ++row) {
    const auto* price = session.Find<Text>(fmt::format("itemList/{}/Txt_Cost_Content", row));
    if (!price || std::stoll(WithoutColorTags(price->GetText())) > Tokens()) continue;
    if (session.TryTap(fmt::format("itemList/{}/Btn_Batch", row)) && session.Toast().empty()) {
      session.Used(operation);
    }
  }
}

// The offers that pass soonest come first.
void SpendTokens(Session& session) {
  Exchange(session, "Btn_Festive_Week", "weekend exchange");
  Exchange(session, "Btn_Seven_Day", "seven-day exchange");
  Exchange(session, "Btn_Festive", "festive exchange");
}

}  // namespace

Errands RewardErrands() {
  return {{ClaimDailyRewards, {"daily reward"}},
          {SpendTokens, {"weekend exchange", "seven-day exchange", "festive exchange"}}};
}

}  // namespace idle
