/*
 * Queues each boss of the chosen layer five times and sends at most one a round while the field
 * has room. The queue and the field together give the number shown to the player, and the battle
 * ends in a round that opens with both empty.
 */
#include "battle/modes/maps/Battle_BossFamily.h"

#include <utility>

#include "battle/BattleParams.h"
#include "battle/PlayerManager.h"
#include "battle/monsters/Monster.h"
#include "config/tables/combat/MonsterTables.h"
#include "core/events/BattleEvents.h"
#include "game/GameProcessor.h"
#include "profile/TaskHelper.h"

namespace idle {
namespace {

constexpr int kFightsPerBoss = 5;
constexpr int kRewardsPerRate = 2;

}  // namespace

Battle_BossFamily::Battle_BossFamily(const BattleParams& params)
    : ABattleRule(RuleType::BossFamily, params.Long("MapTime")), MapRate(params.Int("MapRate")) {
  const int layer = params.Int("MapLevel");
  for (const BossConfig& row : BossConfigCategory::Instance().GetAll()) {
    // The five fights with one boss stand together, in table order. A layer without bosses leaves
    // the queue empty.
    if (row.Layer == layer) QualityList.insert(QualityList.end(), kFightsPerBoss, row.Id);
  }
  TaskHelper::CheckTask(TaskType::ToCopy, 1);
}

void Battle_BossFamily::DoMapLogic(int /*roundNum*/, double /*currentRoundTime*/) {
  const int alive = EnemiesAlive();
  // Counted before the sending, so the boss that enters this round is still counted once, as
  // queued.
  const int left = alive + static_cast<int>(QualityList.size());
  if (alive < MaxQuanlity && !QualityList.empty()) SendNext();
  GlobalBus().Raise(ShowBossFamilyInfoEvent{.Count = left});
  if (left == 0) End();
}

void Battle_BossFamily::SendNext() {
  const BossConfig& row = BossConfigCategory::Instance().Get(QualityList.front());
  // A MapRate of 3 builds the boss with a reward rate of 6.
  auto boss = BossHelper::BuildBoss(row.Id, row.MapId, ruleType(), MapRate * kRewardsPerRate, 0);
  // A boss that finds no place stays at the front and is tried again next round.
  if (Units().LoadMonster(std::move(boss)) != nullptr) QualityList.pop_front();
}

}  // namespace idle
