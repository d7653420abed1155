/*
 * Covers the running game with a clock and the name of the current map until the slider reaches
 * its end. Open resets the slider and the map text before showing the screen, and Update then
 * keeps the time. Map changes arrive through the global bus.
 */
#include "ui/features/menu/Com_Power.h"

#include <fmt/format.h>

#include <array>

#include "config/tables/combat/MapTables.h"
#include "core/TimeHelper.h"
#include "core/events/ModeEvents.h"
#include "game/GameProcessor.h"

namespace idle {
namespace {

// Counted from Sunday, 0. Any other number has no name.
const char* GetWeekStr(int dayOfWeek) {
  constexpr std::array kNames{"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
  const bool named = dayOfWeek >= 0 && dayOfWeek < std::ssize(kNames);
  return named ? kNames[dayOfWeek] : "";
}

}  // namespace

Com_Power::Com_Power(Node* parent, std::string name) : Component(parent, std::move(name)) {
  View = "features/menu/Com_Power";
  SetCovering(true);
  SetActive(false);
  Slider.OnValueChanged.Add([this](double value) {
    if (value >= Slider.GetMax()) SetActive(false);
  });
}

void Com_Power::OnBattleStart() { GlobalBus().AddListener(this, &Com_Power::OnChangeMapEvent); }

// The slider was left at its end by the last unlocking, so it goes back to 0 first. The explicit
// Update has the right time in place at once.
void Com_Power::Open() {
  Slider.SetValue(0);
  Map.SetText("挂机中...");
  SetActive(true);
  Update();
}

void Com_Power::Update() {
  const DateTime now = TimeHelper::LocalNow();
  Time.SetText(fmt::format("{:02}:{:02}", now.Hour, now.Minute));
  Date.SetText(fmt::format("{0}月{1}日 {2}", now.Month, now.Day, GetWeekStr(now.DayOfWeek())));
}

// Also runs while the screen is hidden, but Open then replaces the name, so one appears only after
// a map change during the lock.
void Com_Power::OnChangeMapEvent(const ChangeMapEvent& event) {
  Map.SetText(MapConfigCategory::Instance().Get(event.MapId).Name);
}

}  // namespace idle
