#include "game/offline/OfflineGains.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/DamageHelper.h"
#include "battle/mining/Mining.h"
#include "battle/monsters/MonsterTowerHelper.h"
#include "battle/units/SkillLoadout.h"
#include "config/ConfigHelper.h"
#include "config/tables/combat/MapTables.h"
#include "config/tables/modes/TowerTables.h"
#include "core/Lists.h"
#include "core/TimeHelper.h"
#include "core/text/StringHelper.h"
#include "game/controller/IdleIncome.h"
#include "game/offline/DailyReset.h"
#include "items/drops/DropHelper.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"

namespace idle::OfflineGains {
namespace {

using MonsterTowerHelper::kTopFloor;
using StringHelper::FormatNumber;

constexpr std::int64_t kFloorsPerStride = 100;
constexpr std::int64_t kSecondsBetweenFights = 5;

struct Climb {
  std::int64_t floors = 0;
  std::int64_t lastFloorTried = 0;
  double exp = 0;
  double gold = 0;
};

// The hero climbs a stride of floors at a time, for as long as it would beat the keeper at the
// stride's end.
Climb ClimbFor(const User& user, std::int64_t seconds) {
  const auto& tower = TowerConfigCategory::Instance();
  const std::int64_t highest = tower.GetMaxFloor();
  const SkillPanelPtr attack = GearedPanel(NewSkill(kBasicAttackId, kLastPosition));
  Climb climb{.lastFloorTried = user.MagicTowerFloor.Data};
  while (climb.lastFloorTried <= std::min(kTopFloor, highest) && seconds > 0) {
    climb.lastFloorTried = user.MagicTowerFloor.Data + climb.floors + kFloorsPerStride;
    const std::int64_t keeperFloor = std::min(climb.lastFloorTried, highest);
    const AttributeBonus keeper = MonsterTowerHelper::BuildOffline(keeperFloor);
    const std::int64_t hits = DamageHelper::CalcAttackRound(user.AttributeBonus, keeper, *attack);
    if (DamageHelper::CalcAttackRound(keeper, user.AttributeBonus, *attack) < hits) break;

    const auto secondsPerFloor =
        std::max<std::int64_t>(hits - user.TowerNumber + kSecondsBetweenFights, 1);
    const std::int64_t floors = std::min(seconds / secondsPerFloor, kFloorsPerStride);
    const TowerConfig& band = tower.GetByFloor(keeperFloor);
    climb.floors += floors;
    climb.exp += static_cast<double>(floors) * static_cast<double>(band.Exp);
    climb.gold += static_cast<double>(floors) * static_cast<double>(band.Gold);
    seconds -= secondsPerFloor * std::max<std::int64_t>(floors, 1);
  }
  return climb;
}

void AddIdleIncome(const User& user, std::int64_t seconds, IdleGains& gains) {
  const auto [exp, gold] = IdleIncomeOf(user, seconds);
  gains.Exp += exp;
  gains.Gold += gold;
  gains.Message += fmt::format("\n离线秒收金币{}，经验{}\n", FormatNumber(gold), FormatNumber(exp));
}

}  // namespace

std::string Settle(User& user) {
  const std::int64_t now = TimeHelper::ClientNowSeconds();
  const auto away = std::max<std::int64_t>(now - user.SecondExpTick, 0);
  const std::int64_t seconds = std::min(away, ConfigHelper::MaxOfflineTime);

  IdleGains gains{.Message = fmt::format("离线时间{}S", away)};
  if (seconds < away) gains.Message += fmt::format("(实际计算{}S)", seconds);
  gains.Message += "\n";
  if (user.OffLineMapId > 0) {
    BuildOfflineAndian(user, seconds, gains);
  } else {
    BuildOfflineTower(user, seconds, gains);
  }
  AddIdleIncome(user, seconds, gains);
  BuildOfflineMine(user, seconds, gains);

  user.AddExpAndGold(gains.Exp, gains.Gold);
  // Time already paid for is never paid again, so a clock that reads before it moves nothing back.
  user.SecondExpTick = std::max(user.SecondExpTick, now);
  user.MinerTime = std::max(user.MinerTime, now);
  user.Bag().ReceiveBeyondCapacity(gains.Items);
  ResetDayIfDue(user);
  user.WorldData.Check();
  return std::move(gains.Message);
}

void BuildOfflineTower(User& user, std::int64_t seconds, IdleGains& gains) {
  const Climb climb = ClimbFor(user, seconds);
  const std::int64_t floors =
      climb.floors * ConfigHelper::GetFloorRate(climb.lastFloorTried) * user.GetDzRate();
  const std::int64_t start = user.MagicTowerFloor.Data;
  const int equipLevel = MonsterTowerHelper::EquipLevel(user.MapId);
  std::size_t pieces = 0;
  for (std::int64_t floor = start; floor < start + floors; ++floor) {
    const ItemList found = DropHelper::TowerEquip(floor, equipLevel);
    Append(gains.Items, found);
    pieces += found.size();
  }
  user.MagicTowerFloor.Data = std::min(start + floors, kTopFloor + 1);
  gains.Exp += climb.exp;
  gains.Gold += climb.gold;
  gains.Message += fmt::format("\n离线闯关了{}层，获得装备{}件，金币{}，经验{}\n", floors, pieces,
                               FormatNumber(climb.gold), FormatNumber(climb.exp));
}

void BuildOfflineAndian(User& user, std::int64_t seconds, IdleGains& gains) {
  const auto& maps = MapConfigCategory::Instance();
  const int mapId = std::clamp(user.OffLineMapId, maps.GetMinMapId(), maps.GetMaxMapId());
  kOfflineDarkHall.BuildReward(user, mapId, seconds, gains);
}

void BuildOfflineMine(User& user, std::int64_t seconds, IdleGains& gains) {
  const std::string ores = Mining::Dig(user, seconds / Mining::SecondsPerDig(user));
  if (!ores.empty()) gains.Message += "\n离线挖矿收益" + ores;
}

}  // namespace idle::OfflineGains
