/*
 * Lists the world maps whose cycle the player has reached and counts down to their next reset.
 * Enabling the panel checks for a new cycle, then draws the list and the countdown. Update redraws
 * only the countdown, which repeats the check and the list itself once the time has run out. A tap
 * on a world passes its id on to ViewMore.
 */
#include "ui/features/dungeons/choosers/Map_Dialog_World.h"

#include <fmt/format.h>

#include "config/ConfigHelper.h"
#include "config/tables/modes/WorldTables.h"
#include "core/PrefabHelper.h"
#include "core/TimeHelper.h"
#include "engine/Engine.h"
#include "profile/User.h"
#include "ui/shell/modes/ViewMore.h"

namespace idle {
namespace {

constexpr double kRefreshSeconds = 0.5;

// A new cycle is saved at once, so that its drops cannot be drawn again.
void CheckCycle() {
  if (!Player().WorldData.Check()) return;
  Game().SaveData();
  Game().SaveNetData();
}

}  // namespace

Map_Dialog_World::Map_Dialog_World(Node* parent, std::string name)
    : Chooser(parent, std::move(name), RuleType::World, "Map_Dialog_World") {
  items.OnStart.Add([this](int id) { OnClickOk(id); });
}

void Map_Dialog_World::OnBattleStart() { BindOption(toggle_Auto, Game().World_Auto); }

void Map_Dialog_World::OnEnable() {
  // The check has to come first, since a new cycle can change the layers and the start time that
  // the next two calls read.
  CheckCycle();
  ShowWorlds();
  ShowCountdown();
}

void Map_Dialog_World::Update() {
  doTime += Engine::Get().DeltaTime();
  if (doTime <= kRefreshSeconds) return;
  doTime = 0;
  ShowCountdown();
}

void Map_Dialog_World::ShowWorlds() {
  User& user = Player();
  const auto worlds = WorldConfigCategory::Instance().FindAll(
      [&user](const WorldConfig& world) { return world.Cycle <= user.Cycle.Data; });
  items.Resize(worlds.size());
  for (std::size_t i = 0; i < worlds.size(); ++i) {
    const int level = user.WorldData.GetLayer(worlds[i]->Id);
    items[i].Id = worlds[i]->Id;
    items[i].Picture.SetSprite(PrefabHelper::GetMonsterWorld(worlds[i]->Id));
    items[i].Offer(worlds[i]->MapName,
                   level > ConfigHelper::MaxWorld ? "完美通关" : fmt::format("{0}级", level));
  }
}

void Map_Dialog_World::ShowCountdown() {
  const std::int64_t remaining =
      Player().WorldData.CycleStart() + WorldData::kCycleSeconds - TimeHelper::ClientNowSeconds();
  const std::int64_t days = remaining / TimeHelper::kSecondsPerDay;
  const std::int64_t rest = remaining % TimeHelper::kSecondsPerDay;
  // With 200000 seconds left this shows 2 days and a clock of 27200 seconds, and with 5000 the
  // clock alone. After the end of the cycle the rest cannot be positive, which leads to the
  // refresh below.
  if (rest > 0) {
    return Txt_Des.SetText("重置时间倒计时：" + (days > 0 ? fmt::format("{0}天", days) : "") +
                           ClockText(rest));
  }
  Txt_Des.SetText("刷新中...");
  CheckCycle();
  ShowWorlds();
}

void Map_Dialog_World::OnClickOk(int id) {
  if (Player().WorldData.GetLayer(id) > ConfigHelper::MaxWorld) {
    return Toast("已通关，请等下次", ToastTypeEnum::Failure);
  }
  SetActive(false);
  Game().World_Auto_Id = id;
  ViewMore::Get().StartWorld(id);
}

}  // namespace idle
