/*
 * Loads the hero and the phantom of the current run's stage on construction, then looks each round
 * for a fallen side. The first such round ends the battle. A win also moves the run on and pays a
 * limited roll of rewards.
 */
#include "battle/modes/duels/BattleRule_HeroPhantom.h"

#include "battle/BattleParams.h"
#include "battle/BattleRewards.h"
#include "battle/PlayerManager.h"
#include "battle/units/HeroPhantom.h"
#include "core/Numeric.h"
#include "game/GameProcessor.h"
#include "items/BattleMsgHelper.h"
#include "items/drops/DropLimitHelper.h"
#include "profile/User.h"

namespace idle {
namespace {

// The run must exist before the rule is built, since the constructor already reads its progress.
HeroPhatomRecord& Run() { return Player().HeroPhatomData.Current.value(); }

}  // namespace

BattleRule_HeroPhantom::BattleRule_HeroPhantom(const BattleParams& params)
    : ABattleRule(RuleType::HeroPhantom, params.Long("MapTime")) {
  LoadPhantom();
}

void BattleRule_HeroPhantom::LoadPhantom() const {
  Units().LoadHeroPvp(ruleType());
  Units().LoadHeroPhantom(std::make_unique<HeroPhantom>(Saturate<int>(Run().Progress.Data)));
}

// When both fall in one round, the stage still counts.
void BattleRule_HeroPhantom::DoMapLogic(int /*roundNum*/, double /*currentRoundTime*/) {
  // Both results are taken before the battle is ended, so a double fall logs the failure line and
  // then the win.
  const bool lost = IsHeroDead();
  const bool won = Units().CountAlive(PlayerType::HeroPhatom) == 0;
  if (!lost && !won) return;

  GameOver();
  if (lost) Report("你没有通过挑战！");
  if (won) {
    Run().Next();
    BuildReward();
    Report("您已经通过了挑战！");
  }
}

void BattleRule_HeroPhantom::BuildReward() const {
  const ItemList items = BattleRewards::RollLimited(DropLimitType::HeroPhatom);
  BattleRewards::Give(items);
  Report(BattleMsgHelper::BuildRewardMessage("挑战成功奖励", 0, 0, items));
}

}  // namespace idle
