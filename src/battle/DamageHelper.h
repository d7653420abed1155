#pragma once

#include <cstdint>

#include "battle/DamageResult.h"
#include "skills/SkillFwd.h"

namespace idle {

class AttributeBonus;

// What one skill hit does: whether it lands, and how hard.
namespace DamageHelper {

// At least 1 damage. Rolls the critical hit; the caller fills in `FromId`.
DamageResult CalcDamage(const AttributeBonus& attacker, const AttributeBonus& enemy,
                        const SkillPanel& skill);
// How many hits of one roll the enemy takes, from 1 to 9,999,999.
int CalcAttackRound(const AttributeBonus& attacker, const AttributeBonus& enemy,
                    const SkillPanel& offlineSkill);

// The hit roll, which lands at least one time in five.
bool IsMiss(const AttributeBonus& attacker, const AttributeBonus& enemy, double skillAccuracy);
bool IsMiss(const APlayer& self, const APlayer& enemy, double skillAccuracy);
// The target's second dodge, at most 95 in 100.
bool IsMiss2(const APlayer& self, const APlayer& enemy);

// The attributes that belong to a role: 1 warrior, 2 mage, 3 warlock.
double GetRoleAttack(const AttributeBonus& store, int role, bool haveBuff);
std::int64_t GetRolePercent(const AttributeBonus& store, int role);
std::int64_t GetRoleDamage(const AttributeBonus& store, int role);
std::int64_t GetSkillDamage(const AttributeBonus& store, int role);
double GetRoleDamageAttackRise(const AttributeBonus& store, int role, bool haveBuff);

// The size of an effect that is drawn from the attacker's totals.
double GetEffectFromTotal(const AttributeBonus& attacker, const SkillPanel& skill,
                          const EffectData& effect);

}  // namespace DamageHelper
}  // namespace idle
