/*
 * Runs the floating menu: it opens the offers, the lock screen and the exit question, and can be
 * dragged about. DragBy wires the menu and two of its buttons to the same three pointer handlers,
 * which share dragType and dragStartPosition and tell a tap from a drag. The offer buttons are set
 * at the start of the battle and again on each new day.
 */
#include "ui/features/menu/Dialog_FloatButtons.h"

#include <fmt/format.h>

#include <cmath>

#include "core/AppHelper.h"
#include "core/events/ShellEvents.h"
#include "engine/Engine.h"
#include "game/GameProcessor.h"
#include "ui/features/menu/Com_Power.h"
#include "ui/features/menu/Exchanges.h"
#include "ui/shell/rewards/Com_AD.h"

namespace idle {
namespace {

// A finger never taps without moving a little.
constexpr double kShortestDrag = 6;

}  // namespace

Dialog_FloatButtons::Dialog_FloatButtons(Node* parent, std::string name)
    : Component(parent, std::move(name)),
      com_AD(Add<Com_AD>("Com_AD")),
      dialog_Festive(Add<Dialog_Festive>("Dialog_Festive")),
      DialogSevenDay(Add<Dialog_Seven_Day>("Dialog_Seven_Day")),
      DialogFestiveWeek(Add<Dialog_Festive_Week>("Dialog_Festive_Week")),
      com_Power(Add<Com_Power>("Com_Power")) {
  Menu.SetActive(false);
  Tg_Expend.OnValueChanged.Add([this](bool isOn) { Expend(isOn); });
  Txt_Version.SetText(fmt::format("V{}", AppHelper::kClientVersion));

  btn_AD.OnClick.Add([this] { OnClick_AD(); });
  Btn_Festive.OnClick.Add([this] { OnClick_Festive(); });
  Btn_Seven_Day.OnClick.Add([this] { OnClick_SevenDay(); });
  Btn_Festive_Week.OnClick.Add([this] { OnClick_Week(); });
  // The menu's own surface only drags, so it has no click to pass on. The two buttons below move
  // the whole menu as well, but still answer to a tap.
  DragBy(Menu, nullptr);
  DragBy(btn_Power, [this] { OnClick_Power(); });
  DragBy(btn_Exit, OnClick_Exit);
}

void Dialog_FloatButtons::OnBattleStart() {
  Txt_Festive.SetText(Dialog_Festive::FestivalName());
  ShowOffers();
  GlobalBus().AddListener<DayTurnedEvent>(this, [this](const DayTurnedEvent&) { ShowOffers(); });
  SetActive(true);
}

void Dialog_FloatButtons::ShowOffers() {
  Btn_Festive.SetActive(Dialog_Festive::IsOffered());
  Btn_Seven_Day.SetActive(Dialog_Seven_Day::IsOffered());
  Btn_Festive_Week.SetActive(Dialog_Festive_Week::IsOffered());
}

// Clicks are decided in OnPointerUp and not by OnClick, so that a drag beginning on a button does
// not also press it.
void Dialog_FloatButtons::DragBy(PointerArea& area, std::function<void()> onClick) {
  area.OnDown.Add([this](Vector2 point) { OnPointerDown(point); });
  area.OnMove.Add([this](Vector2 point) { OnPointerMove(point); });
  area.OnUp.Add([this, onClick = std::move(onClick)](Vector2) { OnPointerUp(onClick); });
}

void Dialog_FloatButtons::OnPointerDown(Vector2 point) {
  dragType = DragEnum::Down;
  dragStartPosition = point;
}

// Goes from Down to Drag once the pointer is 6 away from where it was pressed: a move of (3, 4) is
// 5 long and still a tap, while (6, 8) is 10 and drags. After that even the smallest move counts.
// Moves without a press are ignored.
void Dialog_FloatButtons::OnPointerMove(Vector2 point) {
  const Vector2 moved = point - dragStartPosition;
  if (dragType == DragEnum::None) return;
  if (dragType == DragEnum::Down && std::hypot(moved.x, moved.y) < kShortestDrag) return;
  dragType = DragEnum::Drag;
  // Makes the next move count from here. Otherwise the whole way since the press would be added
  // again with each event. Below the threshold it stays put, so that small moves add up.
  dragStartPosition = point;
  Menu.SetPosition(Menu.GetPlacement().position + moved);
}

void Dialog_FloatButtons::OnPointerUp(const std::function<void()>& onClick) {
  // The exchange comes first, so the state is cleared after a drag too. Finding Down means that
  // the threshold was not reached.
  if (std::exchange(dragType, DragEnum::None) == DragEnum::Down && onClick) onClick();
}

void Dialog_FloatButtons::Expend(bool isOn) { Menu.SetActive(isOn); }

void Dialog_FloatButtons::OnClick_AD() { com_AD.Open(); }

void Dialog_FloatButtons::OnClick_Festive() { dialog_Festive.Open(); }

void Dialog_FloatButtons::OnClick_SevenDay() {
  // Asked again, because the offer may have ended since ShowOffers last ran. The stale button is
  // then hidden instead of opening anything.
  if (Dialog_Seven_Day::IsOffered()) return DialogSevenDay.Open();
  Btn_Seven_Day.SetActive(false);
}

void Dialog_FloatButtons::OnClick_Week() {
  if (Dialog_Festive_Week::IsOffered()) return DialogFestiveWeek.Open();
  Btn_Festive_Week.SetActive(false);
}

void Dialog_FloatButtons::OnClick_Power() { com_Power.Open(); }

// A quit after a failed save would lose everything since the last good one without a word.
void Dialog_FloatButtons::OnClick_Exit() {
  // Quits only if SaveNow reports success; otherwise the game keeps running with its progress
  // still in memory.
  const auto saveAndQuit = [] {
    if (Game().SaveNow()) Engine::Get().RequestQuit();
  };
  const auto save = [] { Game().SaveNow(); };
  Game().ShowSecondaryConfirmationDialog("是否确认退出？", true, saveAndQuit, save);
}

}  // namespace idle
