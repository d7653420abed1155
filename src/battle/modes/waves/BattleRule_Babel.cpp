/*
 * Runs the tower floor by floor on the player's stored best floor and stock of counts. One round
 * loads a floor's ten guards, the following rounds run down its clock, and a clear raises the
 * best, pays, and leaves the loading of the next floor to a later round. With 3 counts, entry
 * leaves 2, the first clear 1 and the second 0, which ends the run after two floors.
 */
#include "battle/modes/waves/BattleRule_Babel.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/BattleRewards.h"
#include "battle/PlayerManager.h"
#include "battle/modes/waves/Monster_Babel.h"
#include "config/ConfigHelper.h"
#include "config/Required.h"
#include "config/tables/modes/TowerTables.h"
#include "core/AppHelper.h"
#include "core/Numeric.h"
#include "core/events/BattleEvents.h"
#include "game/GameProcessor.h"
#include "items/BattleMsgHelper.h"
#include "items/ItemHelper.h"
#include "profile/User.h"

namespace idle {
namespace {

constexpr BattleRule_Babel::Types MonsterList1{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr BattleRule_Babel::Types MonsterList2{1, 1, 1, 1, 2, 2, 2, 2, 2, 3};
constexpr BattleRule_Babel::Types MonsterList3{2, 2, 2, 2, 2, 2, 3, 3, 3, 3};

// The ranking is told only of a lead of this many floors.
constexpr int kRankingLead = 10;

std::int64_t CountsLeft() { return Player().BabelCount.Data; }

void SpendCount() { Player().BabelCount.Data = std::max<std::int64_t>(CountsLeft() - 1, 0); }

void ClaimRanking(int floor) {
  // With a record of 500, floor 509 is passed over and 510 claims it; the next claim then needs
  // floor 520. A record below 1 is left alone.
  if (AppHelper::BabelRecord < 1 || floor - kRankingLead < AppHelper::BabelRecord) return;
  AppHelper::BabelRecord = floor;
  Game().SaveRecord("babel", std::to_string(floor));
}

}  // namespace

const BattleRule_Babel::Types& BattleRule_Babel::CalTypes(std::int64_t progress) {
  // Hundreds are tested first because they are tens too: floor 200 takes the third list, 230 the
  // second and 231 the first.
  if (progress % 100 == 0) return MonsterList3;
  return progress % 10 == 0 ? MonsterList2 : MonsterList1;
}

BattleRule_Babel::BattleRule_Babel()
    : ABattleRule(RuleType::Babel), Progress(Player().BabelData.Data + 1) {
  if (Progress > ConfigHelper::BabelMax) return;
  // Read before the count is spent, since 0 left afterwards could mean a paid or an unpaid entry.
  Paid = CountsLeft() > 0;
  SpendCount();
}

void BattleRule_Babel::DoMapLogic(int /*roundNum*/, double currentRoundTime) {
  if (Progress > ConfigHelper::BabelMax) return;
  if (!Start) {
    StartFloor();
    return;
  }

  TimeTotal -= currentRoundTime;
  GlobalBus().Raise(
      ShowBabelInfoEvent{.Progress = Progress, .Time = TimeTotal, .Count = CountsLeft()});
  // Failure is tested before the clear, so killing the last guard in the round that runs out the
  // clock still loses the floor.
  if (IsHeroDead() || TimeTotal <= 0 || !Paid) {
    Fail();
  } else if (EnemiesAlive() == 0) {
    FinishFloor();
  }
}

void BattleRule_Babel::StartFloor() {
  Start = true;
  TimeTotal = TimeMax;
  for (const int type : CalTypes(Progress)) {
    Units().LoadMonster(std::make_unique<Monster_Babel>(Saturate<int>(Progress), type));
  }
}

void BattleRule_Babel::FinishFloor() {
  const std::int64_t floor = Progress;
  Progress = ++Player().BabelData.Data + 1;
  Start = false;
  SpendCount();

  BuildReward(floor);
  Report(fmt::format("第{0}关挑战成功！", floor));
  if (CountsLeft() <= 0) End();
}

void BattleRule_Babel::Fail() {
  SpendCount();
  Report("挑战失败！");
  End();
}

void BattleRule_Babel::BuildReward(std::int64_t progress) const {
  const BabelConfig& band = Required(BabelConfigCategory::Instance().GetByProgress(progress));
  const ItemList items = ItemHelper::SeparatePieces({band.BuildItem(progress)});
  const std::string prefix = fmt::format("通天塔奖励:{0}奖励:", progress);
  Report(BattleMsgHelper::BuildRewardMessage(prefix, 0, 0, items));
  BattleRewards::Give(items);
  ClaimRanking(Saturate<int>(progress));
}

}  // namespace idle
