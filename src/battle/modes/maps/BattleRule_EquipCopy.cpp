/*
 * Works through a queue of 136 qualities, one for each monster to come. Each round counts what is
 * left in the queue and on the field, publishes it, and sends more as far as the limits allow. The
 * battle ends in the round whose opening count is zero, after the next map has been opened if this
 * was the player's newest.
 */
#include "battle/modes/maps/BattleRule_EquipCopy.h"

#include <algorithm>
#include <memory>

#include "battle/BattleParams.h"
#include "battle/PlayerManager.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/Monster_Specail.h"
#include "config/tables/combat/MapTables.h"
#include "config/tables/combat/MonsterTables.h"
#include "core/events/BattleEvents.h"
#include "game/GameProcessor.h"
#include "items/BattleMsgHelper.h"
#include "profile/TaskHelper.h"
#include "profile/User.h"

namespace idle {
namespace {

constexpr std::array kPoolByQuality{100, 20, 10, 5, 1};

}  // namespace

BattleRule_EquipCopy::BattleRule_EquipCopy(const BattleParams& params)
    : ABattleRule(RuleType::EquipCopy, params.Long("MapTime")),
      map_(MapConfigCategory::Instance().Get(params.Int("MapId"))),
      MapRate(params.Int("MapRate")),
      MaxFreshQuanlity(1 + params.Int("MonsterFaster")) {
  // The queue is filled in rising quality and sent from the front, which is what puts the boss
  // last.
  for (int quality = 1; const int count : kPoolByQuality) {
    QualityList.insert(QualityList.end(), count, quality++);
  }
  if (Game().EquipCopySetting_Spe) LoadSpecialMonsters();
  TaskHelper::CheckTask(TaskType::ToCopy, 1);
}

void BattleRule_EquipCopy::LoadSpecialMonsters() const {
  for (const MonsterSpecialConfig& row : MonsterSpecialConfigCategory::Instance().GetAll()) {
    if (row.MapLevel != map_.Level) continue;
    Units().LoadMonster(std::make_unique<Monster_Specail>(row.Id, MapRate, ruleType()));
  }
}

void BattleRule_EquipCopy::DoMapLogic(int /*roundNum*/, double /*currentRoundTime*/) {
  // Taken before anything is sent, so a monster that enters this round is counted in the queue and
  // not again on the field. The end check below uses the same count.
  const Counts left = StillToFight();
  GlobalBus().Raise(ShowCopyInfoEvent{
      .Mc1 = left[0], .Mc2 = left[1], .Mc3 = left[2], .Mc4 = left[3], .Mc5 = left[4]});

  // With 3 allowed in a round and 18 alive, 2 enter. Should more than 20 be alive, the room is
  // negative and the loop sends none.
  const int room = std::min(MaxFreshQuanlity, MaxQuanlity - EnemiesAlive());
  for (int sent = 0; sent < room && !QualityList.empty(); ++sent) SendNext();

  if (left == Counts{}) {
    OpenNextMap();
    End();
  }
}

// Special monsters and summons have no quality, and so do not hold the end back.
BattleRule_EquipCopy::Counts BattleRule_EquipCopy::StillToFight() const {
  Counts counts{};
  // Qualities start at 1 and the slots at 0. One above 5 makes at() throw instead of writing past
  // the array.
  for (const int quality : QualityList) ++counts.at(quality - 1);
  for (const APlayer* enemy : Units().GetPlayersByCamp(PlayerType::Enemy, true)) {
    if (enemy->Quality > 0) ++counts.at(enemy->Quality - 1);
  }
  return counts;
}

void BattleRule_EquipCopy::SendNext() {
  // The entry is only read here and leaves the queue after a successful load, so a monster without
  // a place keeps its turn.
  const int quality = QualityList.front();
  std::unique_ptr<APlayer> monster;
  // The boss is built from the map's own boss id, the other qualities from the map's row and the
  // quality.
  if (quality == Boss::kQuality) {
    monster = BossHelper::BuildBoss(map_.BoosId, map_.Id, ruleType(), MapRate, 0);
  } else {
    monster = MonsterBaseCategory::Instance().BuildMonster(map_, quality, MapRate, 0, ruleType());
  }
  // On a grid full of summons it waits for its turn, and is not counted as beaten.
  if (Units().LoadMonster(std::move(monster)) != nullptr) QualityList.pop_front();
}

// The last map stays the player's, so that the screens and the next start find its row.
void BattleRule_EquipCopy::OpenNextMap() const {
  // Clearing map 7 again while the player stands at 9 opens nothing. The step to the next map
  // relies on ids that follow one another without gaps.
  if (Player().MapId != map_.Id || !MapConfigCategory::Instance().Contain(map_.Id + 1)) return;
  Report(BattleMsgHelper::BuildCopySuccessMessage());
  Player().MapId = map_.Id + 1;
}

}  // namespace idle
