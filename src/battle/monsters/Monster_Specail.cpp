/*
 * Builds a special enemy from one table row and pays its own drop list instead of a KillReward.
 * OnHit rewrites the damage before the base class handles the blow, and BuildReword rolls the
 * drops once per reward set by `rate`.
 */
#include "battle/monsters/Monster_Specail.h"

#include "battle/BattleRewards.h"
#include "config/tables/combat/MonsterTables.h"
#include "config/tables/goods/DropTables.h"
#include "items/BattleMsgHelper.h"
#include "items/drops/DropHelper.h"

namespace idle {

Monster_Specail::Monster_Specail(int id, int rate, idle::RuleType ruleType)
    : AMonster(ruleType), config(MonsterSpecialConfigCategory::Instance().Get(id)) {
  Name = config.Name;
  ModelType = MondelType::Boss;
  SetCoreStats(static_cast<double>(config.HP), static_cast<double>(config.Attr),
               static_cast<double>(config.Def));
  AddBasicAttack();
  Enter(MaxHP());
  PayOnDeath(rate);
}

void Monster_Specail::OnHit(DamageResult& dr) {
  dr.Damage = 1;
  APlayer::OnHit(dr);
}

void Monster_Specail::BuildReword() {
  DropChances chances;
  for (std::size_t i = 0; i < config.DropIdList.size(); ++i) {
    // Rates and drop ids pair by index, so a shorter rate list makes at() throw.
    chances.emplace_back(config.DropRateList.at(i),
                         &DropConfigCategory::Instance().Get(config.DropIdList[i]));
  }
  const ItemList drops = DropHelper::BuildDropItem(chances);
  BattleRewards::Give(drops);
  if (BattleRewards::IsWorthReporting(drops)) {
    // The zeros for experience and gold match the payout, which is items only.
    BattleRewards::Report(RuleType,
                          BattleMsgHelper::BuildMonsterDeadMessage(*this, 0, 0, drops, 0));
  }
}

}  // namespace idle
