/*
 * Opens the defence, infinite, Babel, myth and pill battles and turns their info events into text
 * and a bar. Each start handler reads what the run needs from the player or the event, then calls
 * Load; where the record of an attempt is needed and absent, Refuse shows the reason instead. The
 * bar's full length comes from the battle rules, except for the pills, which use the time held at
 * entry.
 */
#include "ui/features/dungeons/screens/WaveScreens.h"

#include <fmt/format.h>

#include <array>

#include "battle/BattleParams.h"
#include "battle/modes/waves/BattleRule_Babel.h"
#include "battle/modes/waves/BattleRule_Infinite.h"
#include "battle/modes/waves/BattleRule_Myth.h"
#include "battle/modes/waves/Battle_Defend.h"
#include "config/Required.h"
#include "config/tables/growth/PillTables.h"
#include "config/tables/modes/MythTables.h"
#include "core/AppHelper.h"
#include "core/events/BattleEvents.h"
#include "core/events/ModeEvents.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "profile/User.h"
#include "ui/features/dungeons/choosers/Dialog_Defend.h"

namespace idle {
namespace {

constexpr int kMythLayers = BattleRule_Myth::LayerCount.size();
// The order must follow the track numbers, as OnStart looks up the type minus one: track 2 takes
// index 1, Pill2. A type outside 1 to 3 makes at() throw.
constexpr std::array kPillRules{RuleType::Pill, RuleType::Pill2, RuleType::Pill3};

}  // namespace

void MapDefend::Subscribe() {
  GlobalBus().AddListener(this, &MapDefend::OnDefendStart);
  GlobalBus().AddListener(this, &MapDefend::OnShowDefendInfo);
}

std::string MapDefend::ExitQuestion() const {
  // Puts the pause count of the latest info event into the mode's question; before the first one
  // it is 0.
  return StringHelper::Fmt(DungeonScreen::ExitQuestion(), PauseCount);
}

void MapDefend::OnDefendStart(const DefendStartEvent&) {
  const DefendRecord* record = Player().DefendData.GetCurrentRecord(AppHelper::DefendLevel);
  if (!record) return Refuse("没有了挑战次数");
  Txt_Name.SetText("难度:" + Dialog_Defend::LevelName(AppHelper::DefendLevel));
  Load({{"progress", record->Progress.Data},
        {"hp", record->Hp.Data},
        {"count", record->Count.Data}});
}

void MapDefend::OnShowDefendInfo(const ShowDefendInfoEvent& event) {
  Txt_Count.SetText(fmt::format("进攻波数：{0}", event.Count));
  PauseCount = event.PauseCount;
  ShowProgress(static_cast<double>(event.Count), Battle_Defend::MaxProgress);
}

void MapInfinite::Subscribe() {
  GlobalBus().AddListener(this, &MapInfinite::OnInfiniteStart);
  GlobalBus().AddListener(this, &MapInfinite::OnShowInfo);
}

void MapInfinite::OnInfiniteStart(const InfiniteStartEvent&) {
  InfiniteRecord* record = Player().InfiniteData.GetCurrentRecord();
  if (!record) return Refuse("没有了挑战次数");
  // The revive is spent on the player's own record, before the battle is loaded.
  BattleRule_Infinite::SpendRevive(*record);
  const auto best = Player().GetAchievementProgeress(AchievementSourceType::Infinite);
  Txt_Name.SetText(fmt::format("此前最佳{0}波", best));
  Load({});
}

// Between the starts of waves the event carries only the time.
void MapInfinite::OnShowInfo(const ShowInfiniteInfoEvent& event) {
  // A count of zero leaves the wave, the revives and the bar as they were.
  if (event.Count > 0) {
    Txt_Level.SetText(fmt::format("挑战波数：{0}", event.Count));
    Txt_Count.SetText(fmt::format("重生次数：{0}", event.PauseCount));
    ShowProgress(static_cast<double>(event.Count), BattleRule_Infinite::MaxProgress);
  }
  Txt_Time.SetText(event.Time < 1 ? "跳关超时" : fmt::format("{0}S内过关可跳关", event.Time));
}

void MapBabel::Subscribe() {
  GlobalBus().AddListener(this, &MapBabel::OnStart);
  GlobalBus().AddListener(this, &MapBabel::OnShowInfo);
}

void MapBabel::OnStart(const BabelStartEvent&) {
  Txt_Name.SetText(fmt::format("{0}层", Player().BabelData.Data + 1));
  Load({});
}

void MapBabel::OnShowInfo(const ShowBabelInfoEvent& event) {
  Txt_Name.SetText(fmt::format("{0}层", event.Progress));
  Txt_Count.SetText(fmt::format("今日挑战次数：{0}", event.Count));
  Txt_Time.SetText(fmt::format("挑战剩余时间：{0}", static_cast<int>(event.Time)));
  ShowProgress(event.Time, BattleRule_Babel::TimeMax);
}

void MapMyth::Subscribe() {
  GlobalBus().AddListener(this, &MapMyth::OnStart);
  GlobalBus().AddListener(this, &MapMyth::OnShowInfo);
}

void MapMyth::OnStart(const MythStartEvent& event) {
  Txt_Name.SetText(MythConfigCategory::Instance().Get(event.Id).MapName);
  Load({{"MapId", event.Id}});
}

// The event names the layer that comes next.
void MapMyth::OnShowInfo(const ShowMythInfoEvent& event) {
  Txt_Time.SetText(event.Layer >= kMythLayers ? "击杀所有怪物通关"
                                              : fmt::format("下波出怪时间：{0}", event.Time));
  // The named layer has not come yet, so only those before it count: with five layers, a 3 fills
  // two fifths.
  ShowProgress(event.Layer - 1, kMythLayers);
}

void MapPill::Subscribe() {
  GlobalBus().AddListener(this, &MapPill::OnStart);
  GlobalBus().AddListener(this, &MapPill::OnShowInfo);
}

void MapPill::OnStart(const PillStartEvent& event) {
  const auto& maps = MonsterPillConfigCategory::Instance();
  Txt_Name.SetText(Required(maps.GetByTypeAndLayer(event.Type, event.Layer)).MapName);
  // Hidden until the first info event, which shows it again for track 1 only.
  Txt_Count.SetActive(false);
  // This is the full length of the bar, so it is read before the new battle can use any time up.
  // Starting with 600 seconds, track 1 shows a quarter at 150.
  secondsAtStart_ = Player().PillTime.Time.Data;
  // The screen was built for the first track, so the rule of the chosen one is passed explicitly.
  Load(kPillRules.at(event.Type - 1), {{"Layer", event.Layer}});
}

// Only the first track runs against the clock.
void MapPill::OnShowInfo(const ShowPillInfoEvent& event) {
  Txt_Count.SetActive(event.Type == 1);
  Txt_Count.SetText(fmt::format("剩余挑战时间：{0}", static_cast<int>(event.Time)));
  ShowProgress(event.Type == 1 ? event.Time : secondsAtStart_, secondsAtStart_);
}

}  // namespace idle
