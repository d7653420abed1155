/*
 * Runs the tower as a two-state loop driven by DoMapLogic. While no floor is being fought, it
 * waits for a suitable round and loads the monsters of the player's current floor; while one is,
 * it waits until no enemy is alive. A win then pays the reward, moves the player's floor up,
 * revives the hero and raises ChangeFloorEvent. The floor number lives in the user's profile, so
 * MakeReward decides what NewFloor builds next.
 */
#include "battle/modes/BattleRule_Normal.h"

#include <algorithm>
#include <utility>

#include "battle/BattleRewards.h"
#include "battle/PlayerManager.h"
#include "battle/monsters/MonsterTowerHelper.h"
#include "battle/units/Hero.h"
#include "config/ConfigHelper.h"
#include "config/tables/modes/TowerTables.h"
#include "core/Lists.h"
#include "core/events/BagEvents.h"
#include "core/events/BattleEvents.h"
#include "game/GameProcessor.h"
#include "items/BattleMsgHelper.h"
#include "items/drops/DropHelper.h"
#include "profile/TaskHelper.h"
#include "profile/TowerIncome.h"
#include "profile/User.h"

namespace idle {
namespace {

constexpr int kRoundsBetweenFloors = 4;

void RaiseIdleIncome(User& user, std::int64_t floor) {
  const auto income = MonsterTowerHelper::GetTowerSecond(floor);
  user.AttributeBonus.SetAttr(AttributeEnum::SecondExp, AttributeFrom::Tower,
                              static_cast<double>(income.secondExp));
  user.AttributeBonus.SetAttr(AttributeEnum::SecondGold, AttributeFrom::Tower,
                              static_cast<double>(income.secondGold));
}

ItemList FloorDrops(const User& user, std::int64_t firstFloor, int floors) {
  const int equipLevel = MonsterTowerHelper::EquipLevel(user.MapId);
  ItemList drops;
  for (int i = 0; i < floors; ++i) {
    Append(drops, DropHelper::TowerEquip(firstFloor + i, equipLevel));
  }
  return drops;
}

}  // namespace

void BattleRule_Normal::DoMapLogic(int roundNum, double /*currentRoundTime*/) {
  if (!start) {
    // New floors come only in rounds divisible by 4: after a win in round 9 the next one starts in
    // round 12.
    if (roundNum % kRoundsBetweenFloors == 0) NewFloor();
  } else if (EnemiesAlive() == 0) {
    // Ends the fight first, so that one win is paid once.
    start = false;
    MakeReward();
    Units().GetHero()->Resurrection();
    GlobalBus().Raise(ChangeFloorEvent{});
  }
}

void BattleRule_Normal::NewFloor() {
  for (auto& monster : MonsterTowerHelper::BuildMonster(Player().MagicTowerFloor.Data)) {
    Units().LoadMonster(std::move(monster));
    // Set only when a monster was loaded. Without one, an empty floor would count as won in the
    // next round; so it is simply tried again four rounds later.
    start = true;
  }
}

void BattleRule_Normal::MakeReward() const {
  User& user = Player();
  // Taken before the raise below, so income, drops and message all refer to the floor that was
  // just cleared.
  const std::int64_t floor = user.MagicTowerFloor.Data;
  // Past the top floor nothing is paid and the floor stays, but DoMapLogic still revives the hero
  // and raises its event.
  if (floor > MonsterTowerHelper::kTopFloor) return;
  const TowerConfig& band = TowerConfigCategory::Instance().GetByFloor(floor);
  // One win can climb several floors. With 3 gained on floor 100, equipment drops for 100, 101 and
  // 102 and the next fight is on 103, while experience and gold are paid once.
  const int floorsGained = ConfigHelper::GetFloorRate(floor) * user.GetDzRate();

  RaiseIdleIncome(user, floor);
  const ItemList drops = FloorDrops(user, floor, floorsGained);
  BattleRewards::Give(drops);
  const auto exp = static_cast<double>(band.Exp);
  const auto gold = static_cast<double>(band.Gold);
  user.AddExpAndGold(exp, gold);
  Report(BattleMsgHelper::BuildTowerSuccessMessage(static_cast<double>(band.RiseExp),
                                                   static_cast<double>(band.RiseGold), exp, gold,
                                                   floor, drops));
  user.MagicTowerFloor.Data += floorsGained;
  if (!drops.empty()) GlobalBus().Raise(AutoRecoveryEvent{.RuleType = RuleType::Normal});
  // Must follow the raise, since the task is checked against the new floor.
  TaskHelper::CheckTask(TaskType::Tower, user.MagicTowerFloor.Data);
}

}  // namespace idle
