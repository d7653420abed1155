/*
 * Draws the player's place on one pill track and spends pills to move it on. A tab index picks an
 * entry of PillTracks(), ShowPanel() hands it to Panel_Pill::Show(), and the panel keeps its
 * address in track_, so Show() has to run before Climb() or any drawing step. Both buttons go
 * through Climb(), which ends in Show() to redraw from the stored level.
 */
#include "ui/features/pills/Dialog_Pill.h"

#include <algorithm>

#include "config/tables/growth/PillTables.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "profile/User.h"
#include "ui/features/pills/PillTrack.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

constexpr int kStepsPerTier = 10;
constexpr int kStepsPerPoint = PillSequence::kLength / PillTrack::kPointsPerStage;
constexpr int kLongestBatch = 100;

}  // namespace

Panel_Pill::Panel_Pill(Node* parent, std::string name) : Component(parent, std::move(name)) {
  Btn_Active.OnClick.Add([this] { Climb(1); });
  Btn_Active_Batch.OnClick.Add([this] { Climb(kLongestBatch); });
}

// Returns the stored number itself, found through the track's member pointer, so the assignment in
// Climb() changes the player's record.
std::int64_t& Panel_Pill::Level() const { return (Player().*track_->level).Data; }

void Panel_Pill::Show(const PillTrack& track) {
  track_ = &track;
  ShowPlace();
  ShowFee();
  ShowAttributes();
}

void Panel_Pill::ShowPlace() {
  const auto level = Level();
  Txt_Point_Name.SetText(track_->PillNameList.at(level % PillSequence::kLength / kStepsPerPoint));
  Txt_Level_Name.SetText(fmt::format("{}阶{}重",
                                     StringHelper::GetChinaNumber(level / PillSequence::kLength),
                                     level % kStepsPerPoint / kStepsPerTier + 1));
  Progress.SetValue(static_cast<double>(level) / static_cast<double>(track_->fullLevel));
  Progress.SetText(fmt::format("{}/{}", level, track_->fullLevel));
  // Level 37 lights 7 ticks; level 40 lights none, as a new tier has begun.
  ItemList.Resize(kStepsPerTier);
  for (int tick = 0; tick < kStepsPerTier; ++tick)
    ItemList[tick].Active(tick < level % kStepsPerTier);
}

void Panel_Pill::ShowFee() {
  const bool full = Level() >= track_->fullLevel;
  Btn_Active.SetActive(!full);
  if (full) return Txt_Fee.SetText("修炼已满");
  const auto fee = track_->stepFrom(Level()).fee;
  const auto owned = Player().GetMaterialCount(track_->pillId);
  Txt_Fee.SetText(
      PriceText(fmt::format("消耗{}:{}/{}", track_->pillName, fee, owned), owned >= fee));
}

void Panel_Pill::ShowAttributes() {
  const PillStep next = track_->stepFrom(Level());
  const auto totals = track_->totalsAt(Level());
  AtrrList.Resize(totals.size());
  std::size_t row = 0;
  for (const auto& [attrId, total] : totals) {
    AtrrList[row++].SetContent(attrId, total, attrId == next.attrId ? next.gain : 0);
  }
}

// Adds up the fees first and pays once. With 12 pills and fees of 5, 5 and 6, two steps cost 10,
// and the third stops the loop because 6 is more than the 2 left. Those two still go to Upgrade(),
// and the refusal then tells why the goal was missed. At fullLevel the goal equals the level, so
// nothing is bought or refused.
void Panel_Pill::Climb(int mostSteps) {
  const auto owned = Player().GetMaterialCount(track_->pillId);
  const auto goal = std::min(Level() + mostSteps, track_->fullLevel);
  auto level = Level();
  std::int64_t price = 0;
  for (; level < goal; ++level) {
    const auto fee = track_->stepFrom(level).fee;
    if (fee > owned - price) break;
    price += fee;
  }
  if (level > Level()) {
    Upgrade(
        Cost().Material(track_->pillId, price), kShortOfMaterials, [&] { Level() = level; },
        Reach::Player);
  }
  if (level < goal) Refuse(std::string(kShortOfMaterials));
  Show(*track_);
}

Dialog_Pill::Dialog_Pill(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "features/pills/Dialog_Pill") {
  std::vector<std::string> labels;
  // Labels follow the order of PillTracks(), since ShowPanel() looks the track up there by tab
  // index.
  for (const PillTrack& track : PillTracks()) labels.emplace_back(track.name);
  tracks.SetLabels(labels);
  tracks.OnSelect.Add([this](int index) { ShowPanel(index); });
}

void Dialog_Pill::ShowPanel(int index) {
  Track.Set(index);
  panel.Show(PillTracks()[index]);
}

}  // namespace idle
