/*
 * Sends numbered monsters of one map, one every second round while there is room. The number
 * decides the quality, holds back the special monsters early on, and is published after each
 * sending. The change event replaces the map id alone, so monsters already on the field stay and
 * the next one comes from the new map.
 */
#include "battle/modes/maps/Battle_AnDian.h"

#include "battle/BattleParams.h"
#include "battle/PlayerManager.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/Monster_Specail.h"
#include "config/tables/combat/MapTables.h"
#include "config/tables/combat/MonsterTables.h"
#include "core/events/BattleEvents.h"
#include "game/GameProcessor.h"
#include "items/random/RandomHelper.h"

namespace idle {
namespace {

constexpr int kHallModel = 1;
constexpr int kRewardRate = 1;

int QualityOf(int count) {
  // The order matters, because the steps overlap: 500 is also a multiple of 100 and must be a
  // boss, and 300 is also one of 30 but gets quality 4.
  if (count % Battle_AnDian::kBossEvery == 0) return Boss::kQuality;
  if (count % 100 == 0) return 4;
  if (count % 30 == 0) return 3;
  return count % 10 == 0 ? 2 : 1;
}

}  // namespace

Battle_AnDian::Battle_AnDian(const BattleParams& params)
    : ABattleRule(RuleType::AnDian), MapId(params.Int("MapId")) {
  GlobalBus().AddListener(this, &Battle_AnDian::OnAnDianChangeLevel);
}

void Battle_AnDian::OnAnDianChangeLevel(const AnDianChangeLevel& event) { MapId = event.MapId; }

void Battle_AnDian::DoMapLogic(int roundNum, double /*currentRoundTime*/) {
  // Checked once for the whole round, so special monsters may take the field past the limit.
  if (roundNum % 2 != 0 || EnemiesAlive() >= kMostAlive) return;
  SendNext();
  SendSpecials();
  GlobalBus().Raise(ShowAnDianInfoEvent{.Count = Count++});
}

void Battle_AnDian::SendNext() const {
  const MapConfig& map = MapConfigCategory::Instance().Get(MapId);
  if (const int quality = QualityOf(Count); quality == Boss::kQuality) {
    Units().LoadMonster(
        BossHelper::BuildBoss(map.BoosId, map.Id, ruleType(), kRewardRate, kHallModel));
  } else {
    Units().LoadMonster(MonsterBaseCategory::Instance().BuildMonster(map, quality, kRewardRate,
                                                                     kHallModel, ruleType()));
  }
}

void Battle_AnDian::SendSpecials() const {
  for (const MonsterSpecialConfig& row : MonsterSpecialConfigCategory::Instance().GetAll()) {
    // A special with a BuildRate of 200 cannot come before number 201, and then has about one
    // chance in 200 at each sending. The first test also spares the roll.
    if (row.BuildRate < Count && RandomHelper::RandomNumber(1, row.BuildRate) == 1) {
      Units().LoadMonster(std::make_unique<Monster_Specail>(row.Id, kRewardRate, ruleType()));
    }
  }
}

}  // namespace idle
