/*
 * Keeps the top bar in step with the player's name, level, gold, battle power and portrait.
 * OnBattleStart calls each handler once to fill the bar, then subscribes the same handlers to the
 * player's own event centre, so first drawing and later updates share one path. Name and level are
 * taken from the event; for gold, power and portrait the event is only a signal, and the values
 * are read from the player. The two buttons raise their events on the global bus instead.
 */
#include "ui/shell/frame/TopNav.h"

#include <fmt/format.h>

#include "config/ConfigHelper.h"
#include "core/PrefabHelper.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ShellEvents.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "profile/User.h"
#include "ui/shell/frame/PlayerInfo.h"

namespace idle {
namespace {

// Exactly this much gold is still written out in digits; anything above goes through FormatNumber.
constexpr double kMostGoldInDigits = 100'000'000;

}  // namespace

TopNav::TopNav(Node* parent, std::string name) : Component(parent, std::move(name)) {
  Btn_Info.OnClick.Add([] { GlobalBus().Raise(ShowPlayerInfoEvent{}); });
  Btn_Setting.OnClick.Add([] { GlobalBus().Raise(DialogSettingEvent{.IsOpen = true}); });
}

void TopNav::OnBattleStart() {
  User& user = Player();
  SetActive(true);
  OnSetPlayerNameEvent({.Name = user.Name});
  OnSetPlayerLevelEvent({.Cycle = user.Cycle.Data, .Level = user.MagicLevel.Data});
  OnHeroInfoUpdateEvent({});
  OnShowPower({});

  user.EventCenter.AddListener(this, &TopNav::OnSetPlayerLevelEvent);
  user.EventCenter.AddListener(this, &TopNav::OnHeroInfoUpdateEvent);
  user.EventCenter.AddListener(this, &TopNav::OnSetPlayerNameEvent);
  user.EventCenter.AddListener(this, &TopNav::OnShowPower);
}

std::string TopNav::formatLevel(std::int64_t cycle, std::int64_t level) {
  // Cycle 0 with level 30 gives the level alone. From cycle 1 on, the entry of CycleList at that
  // same number goes in front, and at() throws for a cycle outside the list.
  if (cycle < 1) return fmt::format("{}级", level);
  return fmt::format("{} {}级", ConfigHelper::CycleList.at(cycle), level);
}

void TopNav::OnSetPlayerLevelEvent(const SetPlayerLevelEvent& event) {
  tmp_Level.SetText(formatLevel(event.Cycle, event.Level));
}

void TopNav::OnHeroInfoUpdateEvent(const UserInfoUpdateEvent&) {
  const double gold = Player().MagicGold.Data;
  tmp_Gold.SetText("金币:" + (gold > kMostGoldInDigits ? StringHelper::FormatNumber(gold)
                                                       : StringHelper::FormatDecimal(gold, 0)));
}

void TopNav::OnSetPlayerNameEvent(const SetPlayerNameEvent& event) { tmp_Name.SetText(event.Name); }

void TopNav::OnShowPower(const UserAttrChangeEvent&) {
  tmp_BattlePower.SetText("战力：" + Player().AttributeBonus.GetPowerText());
  // Renewed together with the power, so on this bar a change of fashion shows only once a
  // UserAttrChangeEvent arrives.
  Portrait.SetSprite(PrefabHelper::GetFashion(Player().FashionUpId));
}

}  // namespace idle
