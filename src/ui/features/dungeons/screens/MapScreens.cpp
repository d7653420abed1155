/*
 * Starts the equipment copy, the boss family and the dark hall, and shows the progress of each.
 * The first two keep the map or level of the last start event, so that an automatic restart can
 * load it again; a restart that cannot be paid goes back to the mode list. The dark hall derives
 * its map from the player's current one and the chosen level.
 */
#include "ui/features/dungeons/screens/MapScreens.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/BattleParams.h"
#include "battle/modes/maps/Battle_AnDian.h"
#include "config/tables/combat/MapTables.h"
#include "core/AppHelper.h"
#include "core/Log.h"
#include "core/Numeric.h"
#include "core/events/BattleEvents.h"
#include "core/events/ModeEvents.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "profile/User.h"
#include "ui/features/dungeons/EntryRules.h"

namespace idle {
namespace {

const char* AutoText(bool on) { return on ? "自动中..." : "不自动"; }

void FlipAuto(bool& option, Button& button) {
  option = !option;
  button.SetText(AutoText(option));
}

const std::string& MapName(int mapId) { return MapConfigCategory::Instance().Get(mapId).Name; }

}  // namespace

MapEquipCopy::MapEquipCopy(Node* parent, std::string name)
    : DungeonScreen(parent, std::move(name), RuleType::EquipCopy) {
  btn_Stop.OnClick.Add([this] { OnClick_Stop(); });
}

void MapEquipCopy::Subscribe() {
  GlobalBus().AddListener(this, &MapEquipCopy::OnStartCopy);
  GlobalBus().AddListener(this, &MapEquipCopy::OnAutoStartCopyEvent);
  GlobalBus().AddListener(this, &MapEquipCopy::OnShowCopyInfoEvent);
}

void MapEquipCopy::OnClick_Stop() { FlipAuto(Game().EquipCopySetting_Auto, btn_Stop); }

void MapEquipCopy::OnStartCopy(const StartCopyEvent& event) {
  CopyMapId = event.MapId;
  StartCopy(event.Rate);
}

void MapEquipCopy::OnAutoStartCopyEvent(const AutoStartCopyEvent&) {
  // The map stays that of the last start event, but the rate is worked out anew. With fewer
  // tickets than the rate, nothing is taken and no battle is loaded.
  const int rate = EntryRules::CopyRate();
  if (Player().MagicCopyTikerCount.Data < rate) return BackToModeList();
  StartCopy(rate);
}

void MapEquipCopy::StartCopy(int rate) {
  btn_Stop.SetText(AutoText(Game().EquipCopySetting_Auto));
  // Without the reset, a larger count from an earlier run would make the new bar start partly
  // filled.
  monsters_ = 0;
  const auto faster = Player().AttributeBonus.GetAttackAttr(AttributeEnum::MonsterFaster);
  Load({{"MapId", CopyMapId},
        {"MapTime", StampRun()},
        {"MapRate", rate},
        {"MonsterFaster", Saturate<int>(faster)}});
  // The tickets are taken now, while the battle itself loads only after the delay in Load.
  ShowMapInfo(rate);
}

void MapEquipCopy::ShowMapInfo(int rate) {
  User& user = Player();
  user.MagicCopyTikerCount.Data -= rate;
  user.SetAchievementProgeress(AchievementSourceType::EquipCopy, rate);
  AppHelper::CopyCount += rate;
  Txt_Name.SetText(MapName(CopyMapId));
}

void MapEquipCopy::OnShowCopyInfoEvent(const ShowCopyInfoEvent& event) {
  TxtMc1.SetText(fmt::format("剩余小怪：{0}", event.Mc1));
  TxtMc2.SetText(fmt::format("剩余精英：{0}", event.Mc2));
  TxtMc3.SetText(fmt::format("剩余头目：{0}", event.Mc3));
  TxtMc4.SetText(fmt::format("剩余首领：{0}", event.Mc4));
  TxtMc5.SetText(fmt::format("剩余Boss：{0}", event.Mc5));
  const int left = event.Mc1 + event.Mc2 + event.Mc3 + event.Mc4 + event.Mc5;
  // The event tells only what is left, so the highest total of the run serves as the full count.
  // If 40 are reported first and 30 later, the bar stands at 10 of 40.
  monsters_ = std::max(monsters_, left);
  ShowProgress(monsters_ - left, monsters_);
}

MapBossFamily::MapBossFamily(Node* parent, std::string name)
    : DungeonScreen(parent, std::move(name), RuleType::BossFamily) {
  btn_Stop.OnClick.Add([this] { OnClick_Stop(); });
}

void MapBossFamily::Subscribe() {
  GlobalBus().AddListener(this, &MapBossFamily::OnBossFamilyStart);
  GlobalBus().AddListener(this, &MapBossFamily::OnAutoStart);
  GlobalBus().AddListener(this, &MapBossFamily::ShowBossFamilyInfo);
}

void MapBossFamily::OnClick_Stop() { FlipAuto(Game().EquipBossFamily_Auto, btn_Stop); }

void MapBossFamily::OnBossFamilyStart(const BossFamilyStartEvent& event) {
  MapLevel = event.Level;
  MapRate = event.Rate;
  StartCopy();
}

void MapBossFamily::OnAutoStart(const AutoStartBossFamily&) {
  // Unlike the equipment copy, a restart reuses the rate of the last start. The call both tests
  // and pays, so it must be made once for each restart.
  if (EntryRules::PayBossFamily(MapRate)) return StartCopy();
  Log::Debug(fmt::format("Boss MapRate:{0}", MapRate));
  BackToModeList();
}

void MapBossFamily::StartCopy() {
  Txt_Name.SetText(fmt::format("第{0}层", StringHelper::GetChinaNumber(MapLevel)));
  btn_Stop.SetText(AutoText(Game().EquipBossFamily_Auto));
  bosses_ = 0;
  Load({{"MapTime", StampRun()}, {"MapLevel", MapLevel}, {"MapRate", MapRate}});
}

void MapBossFamily::ShowBossFamilyInfo(const ShowBossFamilyInfoEvent& event) {
  Txt_Count.SetText(fmt::format("剩余BOSS：{0}", event.Count));
  bosses_ = std::max(bosses_, event.Count);
  ShowProgress(bosses_ - event.Count, bosses_);
}

MapAnDian::MapAnDian(Node* parent, std::string name)
    : DungeonScreen(parent, std::move(name), RuleType::AnDian) {
  btn_Level.OnClick.Add([this] { OnClick_Level(); });
  btn_Offline.OnClick.Add([this] { OnClick_Offline(); });
}

void MapAnDian::Subscribe() {
  GlobalBus().AddListener(this, &MapAnDian::OnAnDianStart);
  GlobalBus().AddListener(this, &MapAnDian::OnShowAnDianInfo);
}

void MapAnDian::OnAnDianStart(const AnDianStartEvent&) {
  Load({{"MapId", GetLevelMapId(Player().MapId)}});
  ShowLevel();
  ShowOfflineMap();
}

void MapAnDian::OnShowAnDianInfo(const ShowAnDianInfoEvent& event) {
  Txt_Count.SetText(fmt::format("刷新统计：{0}", event.Count));
  // The bar fills towards the next boss and starts over: if kBossEvery were 50, a count of 120
  // would show 20 of 50.
  ShowProgress(event.Count % Battle_AnDian::kBossEvery, Battle_AnDian::kBossEvery);
}

void MapAnDian::OnClick_Level() {
  Level = Level % MaxLevel + 1;
  ShowLevel();
}

void MapAnDian::OnClick_Offline() {
  User& user = Player();
  // Zero stands for no offline map. A set one is cleared, otherwise the map of the current level
  // is stored; OnClick_Level does not write it.
  user.OffLineMapId = user.OffLineMapId > 0 ? 0 : GetLevelMapId(user.MapId);
  ShowOfflineMap();
}

int MapAnDian::GetLevelMapId(int useMapdId) const {
  Log::Debug(fmt::format("useMapdId:{0}", useMapdId));
  const auto& maps = MapConfigCategory::Instance();
  // The top level is the given map itself and each level below it is one id less: for map 30,
  // level 10 gives 30 and level 1 gives 21. The clamp keeps early maps inside the table, so there
  // several levels can share the lowest map.
  return std::clamp(useMapdId + Level - MaxLevel, maps.GetMinMapId(), maps.GetMaxMapId());
}

void MapAnDian::ShowLevel() {
  const int mapId = GetLevelMapId(Player().MapId);
  btn_Level.SetText(fmt::format("难度：{0}", Level));
  Txt_Name.SetText(MapName(mapId));
  GlobalBus().Raise(AnDianChangeLevel{.MapId = mapId});
}

void MapAnDian::ShowOfflineMap() {
  const int mapId = Player().OffLineMapId;
  btn_Offline.SetText(mapId > 0 ? "离线" + MapName(mapId) : "离线闯关");
}

}  // namespace idle
