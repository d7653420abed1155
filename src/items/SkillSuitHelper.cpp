/*
 * Narrows the suit table to one skill and type, and leaves the choice by rate to RandomHelper.
 */
#include "items/SkillSuitHelper.h"

#include "config/tables/combat/RuneTables.h"
#include "items/random/RandomHelper.h"

namespace idle::SkillSuitHelper {

const SkillSuitConfig* RandomSuit(int seed, int skillId, int type) {
  const auto suits = SkillSuitConfigCategory::Instance().FindAll(
      [&](const SkillSuitConfig& suit) { return suit.SkillId == skillId && suit.Type == type; });
  return RandomHelper::PickLoneOrWeighted(suits, &SkillSuitConfig::EquipRate, seed);
}

int RandomSuitIdFor(int seed, const SkillRuneConfig& rune) {
  const SkillSuitConfig* suit = RandomSuit(seed, rune.SkillId, rune.Type);
  // The pick is null when no suit matches the rune's skill and type, so it is checked before its
  // id is read.
  return suit != nullptr ? suit->Id : 0;
}

}  // namespace idle::SkillSuitHelper
