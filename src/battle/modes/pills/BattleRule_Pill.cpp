/*
 * Runs the three pill tracks, which draw on one clock, the player's stored pill time. The first
 * track charges for entering and for each round, and tops the field up until the clock is empty.
 * The other two send a single group, wait for it to die, then charge a fixed price and give
 * material. They differ only in the rule type, track number and material they hand to their base.
 */
#include "battle/modes/pills/BattleRule_Pill.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/BattleParams.h"
#include "battle/BattleRewards.h"
#include "battle/PlayerManager.h"
#include "battle/modes/pills/Monster_Pill.h"
#include "core/events/BagEvents.h"
#include "core/events/BattleEvents.h"
#include "game/GameProcessor.h"
#include "items/ItemHelper.h"
#include "profile/User.h"

namespace idle {
namespace {

constexpr double kEntrySeconds = 3;
constexpr double kDeepestDebt = -60;

constexpr double kGroupDelay = 2;
constexpr double kTrialSeconds = 599;
constexpr int kBaseMaterials = 220;
constexpr int kMaterialsPerLayer = 20;

// Returns a reference into the player's own data, so a subtraction here changes the stored time.
double& TimeLeft() { return Player().PillTime.Time.Data; }

}  // namespace

BattleRule_Pill::BattleRule_Pill(const BattleParams& params)
    : ABattleRule(RuleType::Pill), Layer(params.Int("Layer")) {
  TimeLeft() -= kEntrySeconds;
}

void BattleRule_Pill::DoMapLogic(int /*roundNum*/, double currentRoundTime) {
  if (TimeLeft() <= 0) {
    Report("您已经没有了挑战时间！");
    GameOver();
    return;
  }

  // A long round may overrun the clock, but this step stops the debt at -60: 2 seconds left and a
  // round of 100 leave -60, not -98.
  TimeLeft() = std::max(TimeLeft() - currentRoundTime, kDeepestDebt);
  GlobalBus().Raise(ShowPillInfoEvent{.Type = Monster_Pill::kTrack, .Time = TimeLeft()});
  for (int alive = EnemiesAlive(); alive < MaxQuanlity; ++alive) {
    Units().LoadMonster(std::make_unique<Monster_Pill>(Layer));
  }
}

APillTrial::APillTrial(RuleType type, int track, int materialId, const BattleParams& params)
    : ABattleRule(type), track_(track), materialId_(materialId), Layer(params.Int("Layer")) {}

void APillTrial::DoMapLogic(int /*roundNum*/, double currentRoundTime) {
  MapTime += currentRoundTime;
  if (!Start) {
    if (MapTime > kGroupDelay) SendGroup();
  } else if (EnemiesAlive() == 0) {
    End();
    Report("挑战通关！");
    TimeLeft() -= kTrialSeconds;
    BuildReward();
  }
}

void APillTrial::SendGroup() {
  for (int sent = 0; sent < MaxQuanlity; ++sent) {
    Units().LoadMonster(std::make_unique<Monster_Pill2>(track_, Layer));
  }
  // Set once the monsters are in, since from here on an empty field counts as a win.
  Start = true;
  GlobalBus().Raise(ShowPillInfoEvent{.Type = track_});
}

void APillTrial::BuildReward() const {
  // Layer 5 pays a count of 220 + 5 * 20 = 320.
  const ItemList items = ItemHelper::BuildItems(ItemType::Material, materialId_, 1,
                                                kBaseMaterials + Layer * kMaterialsPerLayer);
  BattleRewards::Give(items);
  GlobalBus().Raise(
      ShowDropEvent{.Items = items, .Message = fmt::format("练气秘境{0}层通关奖励", Layer)});
}

BattleRule_Pill2::BattleRule_Pill2(const BattleParams& params)
    : APillTrial(RuleType::Pill2, 2, ItemHelper::SpecialId_Pill2, params) {}

BattleRule_Pill3::BattleRule_Pill3(const BattleParams& params)
    : APillTrial(RuleType::Pill3, 3, ItemHelper::SpecialId_Pill3, params) {}

}  // namespace idle
