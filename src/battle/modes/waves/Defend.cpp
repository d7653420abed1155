/*
 * Stands in the hero group with 2000 base hit points, but enters with the number the caller
 * passes.
 */
#include "battle/modes/waves/Defend.h"

namespace idle {

Defend::Defend(std::int64_t hp) : APlayer(PlayerType::Defend, kHeroGroup, RuleType::Normal) {
  Name = "龙城";
  ModelType = MondelType::Boss;
  AttributeBonus.SetAttr(AttributeEnum::HP, AttributeFrom::HeroBase, kFullHp);
  Enter(static_cast<double>(hp));
}

float Defend::DoEvent() {
  OnRestore(0, 1);
  return AttckSpeed;
}

void Defend::OnHit(DamageResult& dr) {
  // Overwritten before the base class handles the hit, whatever the attacker's strength.
  dr.Damage = 1;
  APlayer::OnHit(dr);
}

}  // namespace idle
