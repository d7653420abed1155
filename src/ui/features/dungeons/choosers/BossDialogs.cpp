/*
 * Fills the choosers of the equipment copy and the boss family and passes the player's pick on to
 * ViewMore. OnBattleStart hooks up the opening event and ties the toggles to the saved options;
 * OnEnable then rebuilds the rows from the layers reached. In the equipment copy, changes of layer
 * and of the hide toggle end in Show, which reads SelectLayer. In the boss family, OnEnable sets
 * the Rate that a later tap uses.
 */
#include "ui/features/dungeons/choosers/BossDialogs.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/tables/combat/MapTables.h"
#include "config/tables/combat/MonsterTables.h"
#include "core/events/ModeEvents.h"
#include "items/ItemHelper.h"
#include "profile/User.h"
#include "ui/features/MapPages.h"
#include "ui/features/dungeons/EntryRules.h"
#include "ui/shell/modes/ViewMore.h"

namespace idle {
namespace {

constexpr int MaxCycle = 5;  // The highest layer that is selected unasked.

std::string RateText(int rate) { return fmt::format("{0}倍挑战", rate); }

}  // namespace

Dialog_BossInfo::Dialog_BossInfo(Node* parent, std::string name)
    : Chooser(parent, std::move(name), RuleType::EquipCopy, "Dialog_BossInfo") {
  // Set before its listener is added, so this does not run Show while SelectLayer is still -1.
  toggle_Hide.SetOn(true);
  toggle_Hide.OnValueChanged.Add([this](bool) { Show(); });
  tgLevelList.OnSelect.Add([this](int layer) { ChangeLevel(layer); });
  items.OnStart.Add(OnClick_NavigateMap);
}

void Dialog_BossInfo::OnBattleStart() {
  OpenOn<BossInfoEvent>();
  BindOption(toggle_Rate, Game().EquipCopySetting_Rate);
  BindOption(toggle_Auto, Game().EquipCopySetting_Auto);
  BindOption(toggle_Spe, Game().EquipCopySetting_Spe);
}

void Dialog_BossInfo::OnEnable() {
  toggle_Auto.SetOn(Game().EquipCopySetting_Auto);
  toggle_Rate.SetText(RateText(EntryRules::BoostedCopyRate()));
  ShowLayers();
  RefeshTime();
}

void Dialog_BossInfo::ShowLayers() {
  tgLevelList.SetLabels(MapPages::Names(MapPages::LastReached()));
  // SelectLayer is -1 until the first opening, which picks the lower of MaxCycle and the last
  // layer reached: 8 gives 5, 3 gives 3. Later openings keep the player's layer, capped at the
  // last one reached.
  ChangeLevel(std::min(MapPages::LastReached(), SelectLayer < 0 ? MaxCycle : SelectLayer));
}

void Dialog_BossInfo::ChangeLevel(int layer) {
  SelectLayer = layer;
  // ChangeLevel itself listens to OnSelect, so a notifying selection would call it again.
  tgLevelList.SelectWithoutNotify(layer);
  Show();
}

void Dialog_BossInfo::Show() {
  const int furthest = Player().MapId;
  const auto maps = MapPages::MapsOn(SelectLayer, toggle_Hide.IsOn());
  items.Resize(maps.size());
  // Rows and maps are paired by position, which relies on the Resize above.
  for (int position = 0; ChoiceRow * row : items.All()) {
    const MapConfig& map = *maps.at(position++);
    row->Id = map.Id;
    row->Offer(map.Memo.empty() ? map.Name : fmt::format("{0}({1})", map.Name, map.Memo),
               map.LevelRequired, map.Id == furthest);
  }
}

void Dialog_BossInfo::RefeshTime() {
  txt_boss_time.SetText(ClockText(EntryRules::RegenerateCopyTickets()));
  txt_boss_count.SetText(std::to_string(Player().MagicCopyTikerCount.Data));
}

void Dialog_BossInfo::OnClick_NavigateMap(int mapId) {
  const int rate = EntryRules::CopyRate();
  if (Player().MagicCopyTikerCount.Data < rate) {
    return Toast("挑战次数不够了", ToastTypeEnum::Failure);
  }
  ViewMore::Get().SelectMap(mapId, rate);
}

Dialog_BossFamily::Dialog_BossFamily(Node* parent, std::string name)
    : Chooser(parent, std::move(name), RuleType::BossFamily, "Dialog_BossFamily") {
  items.OnStart.Add([this](int level) { OnClick_Start(level); });
}

void Dialog_BossFamily::OnBattleStart() {
  OpenOn<OpenBossFamilyEvent>();
  BindOption(toggle_Auto, Game().EquipBossFamily_Auto);
}

void Dialog_BossFamily::OnEnable() {
  toggle_Auto.SetOn(Game().EquipBossFamily_Auto);
  // The artifact's value is added to a base of 1. A value of 2 gives triple fights; 0 gives 1, and
  // the toggle is hidden.
  Rate = Player().GetArtifactValue(ArtifactType::BossBattleRate) + 1;
  toggle_Rate.SetText(RateText(Rate));
  toggle_Rate.SetActive(Rate > 1);
  ShowLayers();
  Update();
}

void Dialog_BossFamily::Update() {
  Txt_Count.SetText(std::to_string(Player().GetMaterialCount(ItemHelper::SpecialId_Boss_Ticket)));
}

void Dialog_BossFamily::ShowLayers() {
  items.Clear();
  // Boss layers count from 1 and map pages from 0, so level 4 takes its name from page 3 and the
  // last level is LastReached() + 1. A level without bosses gets no row.
  for (int level = 1; level <= MapPages::LastReached() + 1; ++level) {
    const auto bosses = BossConfigCategory::Instance().FindAll(
        [level](const BossConfig& boss) { return boss.Layer == level; });
    if (bosses.empty()) continue;
    ChoiceRow& row = items.Add();
    row.Id = level;
    // The last boss found lends its name to the row, and the number counts the whole layer, that
    // boss included.
    row.Offer("第" + MapPages::Name(level - 1),
              fmt::format("{0}等{1}位BOSS", bosses.back()->Name, bosses.size()),
              level == MapPages::LastReached() + 1);
  }
}

void Dialog_BossFamily::OnClick_Start(int level) const {
  ViewMore::Get().StartBossFamily(level, toggle_Rate.IsOn() ? Rate : 1);
}

}  // namespace idle
