/*
 * Runs a chain of keeper fights, acting only when the field is empty. It first publishes the
 * ticket count, then stops if the layer has nothing more to give, sends a keeper if a ticket is
 * left, or ends the battle. Tickets are only read here; Monster_Legacy spends them in its payout.
 */
#include "battle/modes/duels/BattleRule_Legacy.h"

#include <algorithm>

#include "battle/BattleParams.h"
#include "battle/PlayerManager.h"
#include "battle/modes/duels/Monster_Legacy.h"
#include "config/tables/modes/LegacyTables.h"
#include "core/events/BattleEvents.h"
#include "game/GameProcessor.h"
#include "profile/LegacyPowers.h"
#include "profile/User.h"

namespace idle {
namespace {

constexpr std::int64_t kTargetRisePerLayer = 500;

}  // namespace

BattleRule_Legacy::BattleRule_Legacy(const BattleParams& params)
    : ABattleRule(RuleType::Legacy), MapId(params.Int("MapId")), Layer(params.Int("Layer")) {}

void BattleRule_Legacy::DoMapLogic(int /*roundNum*/, double /*currentRoundTime*/) {
  // Once Start is false, later rounds return here, so the notice of the automatic stop appears
  // once.
  if (!Start || EnemiesAlive() > 0) return;

  const std::int64_t tickets = Player().LegacyTikerCount.Data;
  GlobalBus().Raise(ShowLegacyInfoEvent{.Count = tickets});
  if (checkAuto()) {
    Report("当前积分已经达标，或者阶数已满，自动停止挑战！");
    Start = false;
  } else if (tickets > 0) {
    Units().LoadMonster(std::make_unique<Monster_Legacy>(MapId, Layer));
  } else {
    Report("您已经没有了挑战次数！");
    GameOver();
  }
}

bool BattleRule_Legacy::checkAuto() const {
  User& user = Player();
  const int kind = MapId - 1;
  // Map ids count from 1 and the power lists from 0. Layer 3 asks for 1000 more than the list's
  // value.
  const std::int64_t target = LegacyMapConfigCategory::Instance().Get(MapId).PowerList.at(kind) +
                              (Layer - 1) * kTargetRisePerLayer;
  if (LegacyPowersOf(user).at(kind) >= target) return true;

  return std::ranges::all_of(
      LegacyConfigCategory::Instance().GetRoleList(MapId),
      [&](const LegacyConfig* legacy) { return user.GetLegacyLayer(legacy->Id) >= Layer; });
}

}  // namespace idle
