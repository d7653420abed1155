#pragma once

#include "battle/monsters/AMonster.h"

namespace idle {

struct MonsterSpecialConfig;

// A treasure monster of the equipment copy and the dark hall. Every blow deals it 1 damage, however
// strong the hero, and its drops take no account of the player's luck.
class Monster_Specail : public AMonster {
 public:
  Monster_Specail(int id, int rate, idle::RuleType ruleType);

  void OnHit(DamageResult& dr) override;

 private:
  void BuildReword() override;

  const MonsterSpecialConfig& config;
};

}  // namespace idle
