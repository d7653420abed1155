/*
 * Opens the battles of the phantom, mirror, legacy and world modes and shows how far each has
 * come. A start event names the run and calls Load, and the info events of the phantom and legacy
 * modes then move the text and the bar. The mirror and world screens listen to no info event, so
 * their bar stays at the level or layer of entry.
 */
#include "ui/features/dungeons/screens/DuelScreens.h"

#include <fmt/format.h>

#include "battle/BattleParams.h"
#include "battle/modes/duels/BattleRule_Phantom.h"
#include "config/ConfigHelper.h"
#include "config/tables/modes/LegacyTables.h"
#include "config/tables/modes/PhantomTables.h"
#include "config/tables/modes/WorldTables.h"
#include "core/Log.h"
#include "core/events/BattleEvents.h"
#include "core/events/ModeEvents.h"
#include "game/GameProcessor.h"
#include "profile/User.h"
#include "ui/features/dungeons/EntryRules.h"

namespace idle {
namespace {

// The limit is kept in rounds and the info event counts in seconds, so 300 rounds at 5 a second
// would make a full bar of 60.
constexpr int kPhantomSeconds = BattleRule_Phantom::MaxTime / ABattleRule::kRoundsPerSecond;

}  // namespace

void MapPhantom::Subscribe() {
  GlobalBus().AddListener(this, &MapPhantom::OnPhantomStart);
  GlobalBus().AddListener(this, &MapPhantom::OnShowPhantomInfoEvent);
}

void MapPhantom::OnPhantomStart(const PhantomStartEvent& event) {
  if (const auto refusal = EntryRules::PhantomRefusal(event.PhantomId)) {
    Toast(*refusal, ToastTypeEnum::Failure);
    return BackToModeList();
  }
  Txt_Name.SetText(PhantomConfigCategory::Instance().Get(event.PhantomId).Name);
  Load({{"PhantomId", event.PhantomId}, {"MapTime", StampRun()}});
}

void MapPhantom::OnShowPhantomInfoEvent(const ShowPhantomInfoEvent& event) {
  Txt_Time.SetText(fmt::format("剩余时间：{0}", event.Time));
  ShowProgress(event.Time, kPhantomSeconds);
}

void MapHeroPhantom::Subscribe() { GlobalBus().AddListener(this, &MapHeroPhantom::OnStart); }

void MapHeroPhantom::OnStart(const HeroPhatomStartEvent&) {
  // Current is read without a check, so a current stage has to be set before this event is raised.
  const auto level = Player().HeroPhatomData.Current.value().Progress.Data;
  Txt_Name.SetText(fmt::format("难度:{0}", level));
  Load({{"MapTime", StampRun()}});
  ShowProgress(static_cast<double>(level), HeroPhatomData::MaxLevel);
}

void MapLegacy::Subscribe() {
  GlobalBus().AddListener(this, &MapLegacy::OnStart);
  GlobalBus().AddListener(this, &MapLegacy::OnShowInfo);
}

void MapLegacy::OnStart(const LegacyStartEvent& event) {
  Log::Debug("LegacyStartEvent");
  const LegacyMapConfig& map = LegacyMapConfigCategory::Instance().Get(event.MapId);
  Txt_Name.SetText(fmt::format("{0}({1}阶)", map.Name, event.Layer));
  ticketsAtStart_ = Player().LegacyTikerCount.Data;
  Load({{"MapId", event.MapId}, {"Layer", event.Layer}});
  // Load empties the bar, so the full count is shown after it. The stored count is the bar's whole
  // length: 15 tickets left of 20 fill three quarters.
  OnShowInfo({.Count = ticketsAtStart_});
}

void MapLegacy::OnShowInfo(const ShowLegacyInfoEvent& event) {
  Txt_Count.SetText(fmt::format("剩余挑战次数：{0}", event.Count));
  ShowProgress(static_cast<double>(event.Count), static_cast<double>(ticketsAtStart_));
}

void MapWorld::Subscribe() { GlobalBus().AddListener(this, &MapWorld::OnStart); }

void MapWorld::OnStart(const WorldStartEvent& event) {
  const int layer = Player().WorldData.GetLayer(event.Id);
  if (layer > ConfigHelper::MaxWorld) return Refuse("已通关，请等下次");
  Txt_Name.SetText(WorldConfigCategory::Instance().Get(event.Id).MapName);
  Txt_Time.SetText(fmt::format("{0}轮", layer));
  Load({{"MapId", event.Id}, {"Layer", layer}});
  ShowProgress(layer, ConfigHelper::MaxWorld);
}

}  // namespace idle
