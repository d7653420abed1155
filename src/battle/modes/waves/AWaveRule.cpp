/*
 * Announces waves and pays for them on behalf of the wave modes, where the filter on log lines
 * never holds back the pay itself.
 */
#include "battle/modes/waves/AWaveRule.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/BattleRewards.h"
#include "game/GameProcessor.h"
#include "items/BattleMsgHelper.h"
#include "profile/User.h"

namespace idle {

void AWaveRule::AnnounceWave(std::int64_t wave) const {
  if (BattleRewards::IsWorthReporting()) Report(fmt::format("第{0}波发起了进攻", wave));
}

void AWaveRule::PayWave(std::string_view title, std::int64_t wave, const WaveReward& reward) const {
  const ItemList items = BattleRewards::RollDaily(reward.DropId, wave);
  BattleRewards::MultiplyCounts(items, reward.Number);
  // Fractions are dropped before both uses, so the log names exactly what was credited: 1234.7
  // becomes 1234.
  const double exp = std::trunc(reward.Exp);
  const double gold = std::trunc(reward.Gold);

  Player().AddExpAndGold(exp, gold);
  BattleRewards::Give(items);
  if (BattleRewards::IsWorthReporting(items)) {
    const std::string prefix = fmt::format("{0}{1}奖励:", title, wave);
    Report(BattleMsgHelper::BuildRewardMessage(prefix, exp, gold, items));
  }
}

}  // namespace idle
