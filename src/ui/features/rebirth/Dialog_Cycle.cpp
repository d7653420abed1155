/*
 * Shows one rebirth track at a time and offers the next rebirth. Show() is the single way to
 * redraw: it stores the track in Type, caps the player's rebirth count at the end of that track,
 * and passes the result on to the requirement and the bonus rows. Opening the dialog, choosing a
 * tab and being reborn all go through it.
 */
#include "ui/features/rebirth/Dialog_Cycle.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "config/ConfigHelper.h"
#include "config/tables/growth/LevelTables.h"
#include "game/GameProcessor.h"
#include "profile/User.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

constexpr std::array BtnName{"轮回", "练气", "修仙"};
constexpr std::int64_t kRebirthsPerTrack = 10;

std::int64_t BonusOf(const CycleConfig* row, int index) {
  // A missing row or a shorter list counts as 0. Going from {5} to {8, 2}, the rows read 5 with a
  // gain of 3, and 0 with a gain of 2.
  return row && index < std::ssize(row->AttrValueList) ? row->AttrValueList[index] : 0;
}

}  // namespace

Dialog_Cycle::Dialog_Cycle(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "features/rebirth/Dialog_Cycle") {
  tracks.SetLabels({BtnName.begin(), BtnName.end()});
  tracks.OnSelect.Add([this](int type) { Show(type); });
  Btn_Ok.OnClick.Add([this] { OnClick_Ok(); });
}

void Dialog_Cycle::Show(int type) {
  Type = type;
  const auto rebirths = Player().Cycle.Data;
  for (int track = 0; track < std::ssize(BtnName); ++track) {
    tracks[track].SetActive(rebirths >= track * kRebirthsPerTrack);
  }

  const auto trackEnd = (type + 1) * kRebirthsPerTrack;
  // With 12 rebirths, track 0 stops at 10 and is done, while track 1 stands at 12 of 20. The
  // eleventh rebirth is therefore offered on the second tab, which opens at 10.
  const auto count = std::min(rebirths, trackEnd);
  Txt_Name.SetText(ConfigHelper::CycleList.at(count));
  Txt_Count.SetText(fmt::format("{}/{}", rebirths, ConfigHelper::Cycle_Max));
  Txt_Ok.SetText(BtnName.at(type));
  ShowRequirement(count == trackEnd);
  ShowAttributes(count);
}

void Dialog_Cycle::ShowRequirement(bool trackDone) {
  const User& user = Player();
  const auto level = user.MagicLevel.Data;
  Txt_Fee.SetText(trackDone ? "已满" : HoldingText(level, user.GetMaxLevel()));
  Btn_Ok.SetActive(!trackDone && user.Cycle.Data < ConfigHelper::Cycle_Max &&
                   level >= user.GetMaxLevel());
}

void Dialog_Cycle::ShowAttributes(std::int64_t count) {
  const auto& table = CycleConfigCategory::Instance();
  const CycleConfig* current = table.GetByCycle(Type, count);
  const CycleConfig* next = table.GetByCycle(Type, count + 1);
  // Before the first bonus there may be no current row, and after the last no next one; in that
  // last case the gains come out as 0.
  const CycleConfig* listed = next ? next : current;
  if (!listed) return AttrList.Clear();
  AttrList.Show(
      listed->AttrIdList, [&](int i) { return BonusOf(current, i); },
      [&](int i) { return BonusOf(listed, i) - BonusOf(current, i); });
}

void Dialog_Cycle::OnClick_Ok() {
  // Makes no check of its own: ShowRequirement() keeps the button inactive until the level is
  // reached.
  Player().Rebirth();
  Show(Type);
}

}  // namespace idle
