/*
 * Gives the choosers their banner from ModeInfo, toggles tied to options, and rows that are either
 * on offer or closed with a mark.
 */
#include "ui/features/dungeons/choosers/Chooser.h"

#include <fmt/format.h>

#include "core/TimeHelper.h"
#include "ui/features/dungeons/ModeInfo.h"

namespace idle {

Chooser::Chooser(Node* parent, std::string name, RuleType mode, const std::string& view)
    : Dialog(parent, std::move(name), "features/dungeons/choosers/" + view) {
  const ModeInfo& info = ModeInfo::Of(mode);
  Emblem.SetSprite(info.Emblem());
  Txt_Title.SetText(std::string(info.title));
  Txt_Summary.SetText(std::string(info.summary));
}

void Chooser::BindOption(Toggle& toggle, bool& option) {
  // The saved value is shown before the listener is added and without notifying. The listener
  // keeps a reference, so the option must outlive the toggle.
  toggle.SetOnWithoutNotify(option);
  toggle.OnValueChanged.Add([&option](bool on) { option = on; });
}

std::string Chooser::ClockText(std::int64_t seconds) {
  const std::int64_t days = seconds / TimeHelper::kSecondsPerDay;
  // The rest of the day becomes ticks for the clock: 86732 seconds are 1 day and 332 seconds,
  // hence 00:05:32.
  const std::string clock =
      DateTime::FromTicks(seconds % TimeHelper::kSecondsPerDay * TimeHelper::kTicksPerSecond)
          .TimeText();
  return days > 0 ? fmt::format("{0}天{1}", days, clock) : clock;
}

void ChoiceRow::Offer(std::string name, std::string info, bool isNext) {
  Txt_Name.SetText(std::move(name));
  Txt_Info.SetText(std::move(info));
  IsNext.Set(isNext ? 1 : 0);
  Btn_Start.SetText("挑战");
  // Undoes an earlier Close, since Resize can hand a row on to another choice.
  Btn_Start.SetActive(true);
  Txt_Over.SetActive(false);
}

void ChoiceRow::Close(std::string mark) {
  IsNext.Set(0);
  Btn_Start.SetActive(false);
  Txt_Over.SetText(std::move(mark));
  Txt_Over.SetActive(true);
}

ChoiceList::ChoiceList(Node* parent, std::string name) : Rows(parent, std::move(name)) {
  OnRowAdded.Add([this](ChoiceRow& row, int) {
    // The Id is read at the tap, so owners can set it after the row is added.
    row.Btn_Start.OnClick.Add([this, &row] { OnStart(row.Id); });
  });
}

}  // namespace idle
