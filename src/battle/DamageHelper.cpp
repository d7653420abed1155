/*
 * Computes the outcome of a hit from both sides' attributes and the skill's numbers. CalcDamage
 * passes one figure through the steps of Hit in a fixed order: defence, toughness, parry, skill
 * numbers, critical hit, then the remaining factors. It does not roll for a miss; the IsMiss
 * functions do that separately. CalcAttackRound builds on CalcDamage, and the role getters supply
 * the attributes that belong to the skill's role.
 */
#include "battle/DamageHelper.h"

#include <algorithm>
#include <cmath>

#include "battle/RoleAttributes.h"
#include "battle/units/APlayer.h"
#include "config/tables/combat/SkillTables.h"
#include "core/Numeric.h"
#include "items/random/RandomHelper.h"
#include "profile/AttributeBonus.h"
#include "skills/SkillPanel.h"

namespace idle::DamageHelper {
namespace {

using enum AttributeEnum;

constexpr double kDefenceWeight = 3;
constexpr double kBaseCritDamage = 50;
constexpr double kMinDamagePercent = 5;
constexpr double kPercentPerLuck = 10;
constexpr double kMinHitChance = 20;
constexpr double kMaxSecondDodge = 95;
constexpr double kMaxAttackRounds = 9'999'999;

// One side of a hit. Whole totals are added as doubles, since their sums can outgrow 64 bits.
struct Side {
  const AttributeBonus& store;

  double Total(AttributeEnum type) const { return store.GetAttackDoubleAttr(type); }
  double Whole(AttributeEnum type) const { return static_cast<double>(store.GetAttackAttr(type)); }
};

// Refers to the stores and the skill without owning them, so it must not outlive the calculation.
// Percentages are whole numbers, with 100 as the neutral factor.
struct Hit {
  Side attacker;
  Side target;
  const SkillPanel& skill;
  int role;

  double AfterDefence() const {
    const double attack = GetRoleAttack(attacker.store, role, true) *
                          (attacker.Whole(AurasAttrIncrea) + skill.AttrIncrea + 100) / 100;
    // Without this exit, an attack and a defence of zero would divide zero by zero.
    if (attack == 0) return 0;
    // The cap at 100 stops ignored defence from turning negative and raising the damage.
    const double ignored = std::min(attacker.Whole(DefIgnore) + skill.IgnoreDef, 100.0);
    const double def = target.Total(Def) * (100 - ignored) / 100;
    // With an attack of 100, Def 10 and no other bonuses, defence is 30 and the damage 100 * (1 -
    // 30 / 130), about 76.9.
    const double defence = (target.Total(DefendRate) + 1) * def * kDefenceWeight;
    const double damage = attack * (1 - defence / (attack + defence));
    // Against a defence that dwarfs the attack, the first form rounds to nothing.
    return damage > 0 ? damage : attack / (defence / attack);
  }

  // Pierce counts only from 1 up, so a small product cannot increase the toughness. With Strong 3,
  // Shatter 50 and no pierce, strong falls to 2 and the damage is divided by 3.
  double AfterToughness(double damage) const {
    double strong = target.Total(Strong);
    if (strong <= 0) return damage;
    const double pierce = attacker.Total(Relic4) * attacker.Total(Miss);
    if (pierce >= 1) strong /= pierce;
    const double shatter = attacker.Total(Shatter) / 100;
    if (shatter > 0) strong /= shatter + 1;
    return damage / (strong + 1);
  }

  // The flat amounts join after defence, toughness and parry, which therefore do not reduce them,
  // but before the critical hit, which multiplies them. A damage of 200 at 150 percent with 30
  // flat gives 330.
  double WithSkillNumbers(double damage) const {
    const auto percent = skill.Percent + static_cast<double>(GetRolePercent(attacker.store, role));
    return skill.Damage + damage * percent / 100 +
           static_cast<double>(GetRoleDamage(attacker.store, role));
  }

  double CritChance() const {
    return attacker.Whole(CritRate) + skill.CritRate - target.Whole(CritRateResist);
  }

  double AsCritical(double damage) const {
    // Without any attributes a critical hit deals 150 percent. Resistance can use up the bonus but
    // not push the hit below its normal damage.
    const double bonus = attacker.Whole(CritDamage) + skill.CritDamage -
                         target.Whole(CritDamageResist) + kBaseCritDamage;
    return damage * (std::max(0.0, bonus) + 100) / 100;
  }

  double WithExcessCritChance(double damage, double chance) const {
    const double weakSpot = attacker.Total(RealCritRate);
    // Only the part of the chance above 100 counts: a chance of 150 with a weakSpot of 2 doubles
    // the damage.
    return chance > 100 && weakSpot > 0 ? damage * (weakSpot * (chance - 100) / 100 + 1) : damage;
  }

  double WithFactors(double damage) const {
    const auto raise = [&damage](double percent) { damage = damage * percent / 100; };
    // This factor and the next have separate floors of 5 percent, so the two together can go down
    // to 0.25 percent.
    raise(std::max(kMinDamagePercent, attacker.Whole(DamageIncrea) + skill.DamageIncrea -
                                          target.Whole(DamageResist) + 100));
    raise(std::max(kMinDamagePercent,
                   attacker.Whole(AurasDamageIncrea) - target.Whole(AurasDamageResist) + 100));
    // GetSkillDamage already includes the base 100, so none is added here.
    raise(static_cast<double>(GetSkillDamage(attacker.store, role)));
    damage *= GetRoleDamageAttackRise(attacker.store, role, true) / 100 + 1;
    damage *= attacker.Total(MulDamageIncrea) / 100 + 1;
    damage *= 1 - target.store.CalMulDamageResistAttack() / 100;
    raise(target.Whole(ExtraDamage) + 100);
    raise(skill.FinalIncrea + 100.0);
    // Each point of Lucky adds ten percentage points: 3 points give 130 percent.
    raise(attacker.Whole(Lucky) * kPercentPerLuck + 100);
    if (const double luckyHit = attacker.Total(LuckyHit); luckyHit > 0) {
      raise(luckyHit * attacker.Whole(Lucky) + 100);
    }
    if (const double relic = attacker.Total(Relic3); relic > 0) {
      raise(relic * attacker.Total(Accuracy) + 100);
    }
    // At Protect 100 this factor is zero, and CalcDamage still returns its minimum of 1.
    raise(100 - target.Whole(Protect));
    return damage;
  }

  // A second amount taken from the attacker's own HP. It skips defence, toughness and the other
  // factors; only parry divides it.
  double FromHitPoints(double parry) const {
    const double share = attacker.Total(RealHpDamage);
    return share > 0 ? share * attacker.Total(HP) / (parry + 1) : 0;
  }
};

}  // namespace

DamageResult CalcDamage(const AttributeBonus& attacker, const AttributeBonus& enemy,
                        const SkillPanel& skill) {
  const Hit hit{{attacker}, {enemy}, skill, skill.Config().Role};
  const double parry = hit.target.Total(Parry);

  double damage = hit.AfterToughness(hit.AfterDefence());
  // A Parry of 1 halves the damage so far.
  if (parry > 0) damage /= parry + 1;
  damage = hit.WithSkillNumbers(damage);

  const double critChance = hit.CritChance();
  // A certain critical hit skips the random roll. The chance is a double that may exceed an int,
  // hence Saturate.
  const bool critical = skill.DefinitelyCrit || RandomHelper::RandomRate(Saturate<int>(critChance));
  if (critical) damage = hit.AsCritical(damage);
  damage = hit.WithFactors(hit.WithExcessCritChance(damage, critChance));

  // The minimum of 1 also keeps the division in CalcAttackRound away from zero.
  return {std::max(1.0, damage), hit.FromHitPoints(parry),
          critical ? MsgType::Crit : MsgType::Damage, static_cast<RoleType>(hit.role)};
}

int CalcAttackRound(const AttributeBonus& attacker, const AttributeBonus& enemy,
                    const SkillPanel& offlineSkill) {
  // Only the main damage counts, not the part from hit points. It includes a critical roll, so
  // equal arguments can give different results.
  const double damage = CalcDamage(attacker, enemy, offlineSkill).Damage;
  // HP 1000 against 300 damage gives 3 rounds; HP 200 would give 0 and is raised to 1.
  return Saturate<int>(
      std::clamp(std::floor(Side{enemy}.Whole(HP) / damage), 1.0, kMaxAttackRounds));
}

bool IsMiss(const AttributeBonus& attacker, const AttributeBonus& enemy, double skillAccuracy) {
  // Accuracy 10 against Miss 50 leaves a chance of 60. The floor of 20 means that no amount of
  // Miss makes a target impossible to hit.
  const double chance =
      Side{attacker}.Total(Accuracy) + skillAccuracy + 100 - Side{enemy}.Total(Miss);
  return !RandomHelper::RandomRate(Saturate<int>(std::max(chance, kMinHitChance)));
}

bool IsMiss(const APlayer& self, const APlayer& enemy, double skillAccuracy) {
  return IsMiss(self.AttributeBonus, enemy.AttributeBonus, skillAccuracy);
}

bool IsMiss2(const APlayer& /*self*/, const APlayer& enemy) {
  // Here the roll is for the dodge itself, so its result is not negated as in IsMiss. The cap
  // leaves some hits through.
  return RandomHelper::RandomRate(
      Saturate<int>(std::min(Side{enemy.AttributeBonus}.Total(Miss2), kMaxSecondDodge)));
}

double GetRoleAttack(const AttributeBonus& store, int role, bool haveBuff) {
  const auto* own = RoleAttributes::Of(role);
  // A role without attributes of its own has no attack, which makes AfterDefence return 0.
  return own != nullptr ? store.GetTotalAttrDouble(own->Attack, haveBuff) : 0;
}

std::int64_t GetRolePercent(const AttributeBonus& store, int role) {
  const auto* own = RoleAttributes::Of(role);
  return own != nullptr ? store.GetAttackAttr(own->SkillPercent) : 0;
}

std::int64_t GetRoleDamage(const AttributeBonus& store, int role) {
  const auto* own = RoleAttributes::Of(role);
  return own != nullptr ? store.GetAttackAttr(own->SkillDamage) : 0;
}

std::int64_t GetSkillDamage(const AttributeBonus& store, int role) {
  const auto* own = RoleAttributes::Of(role);
  const Side side{store};
  // Such a role still gets the bonus for all skills. A SkillRise of 20 and a SkillAllDamage of 30
  // give 150.
  return Saturate<std::int64_t>((own != nullptr ? side.Whole(own->SkillRise) : 0) +
                                side.Whole(SkillAllDamage) + 100);
}

double GetRoleDamageAttackRise(const AttributeBonus& store, int role, bool haveBuff) {
  const auto* own = RoleAttributes::Of(role);
  return own != nullptr ? store.GetTotalAttrDouble(own->DamageRise, haveBuff) : 1;
}

double GetEffectFromTotal(const AttributeBonus& attacker, const SkillPanel& skill,
                          const EffectData& effect) {
  const EffectConfig& row = *effect.Config;
  // Without a source attribute the row's percent is the result itself, not a share of anything. Of
  // the other sources only Exp is handled; the rest give 0.
  if (row.SourceAttr == 0) return effect.Percent;
  if (row.SourceAttr != static_cast<int>(Exp)) return 0;

  const auto expertShare = [&](std::int64_t value) {
    // The share is cut to a whole number: an ExpertRise of 25 on a value of 150 gives 37, not
    // 37.5.
    return row.ExpertRise > 0
               ? std::trunc(static_cast<double>(value) * static_cast<double>(row.ExpertRise) / 100)
               : 0;
  };
  const int role = skill.Config().Role;
  const double percent = effect.Percent + expertShare(GetRolePercent(attacker, role));
  const double damage =
      static_cast<double>(effect.Damage) + expertShare(GetRoleDamage(attacker, role));
  // With Exp 1000, a percent of 50 and a damage of 20, the effect is 520.
  return percent * Side{attacker}.Whole(Exp) / 100 + damage;
}

}  // namespace idle::DamageHelper
