/*
 * Turns the configuration rows of runes and suits into the modifiers that a skill receives. A rune
 * first caps its number of copies at the row's `Max` and then multiplies the row by that capped
 * number, while a suit takes its row as one copy. Modifiers from several sources are summed with
 * `+=`.
 */
#include "skills/SkillRune.h"

#include <algorithm>

#include "config/tables/combat/RuneTables.h"

namespace idle {
namespace {

// Rune and suit rows have the same modifier columns.
SkillModifiers ModifiersOf(const auto& row, int copies) {
  // `AttrIncrea`, `FinalIncrea`, `InheritIncrea` and `EffectId` are taken once, however many
  // copies there are; the rest scale. Three copies of a row with `Percent` 10 and `FinalIncrea` 5
  // give 30 and 5. `Damage` is widened before the multiplication, so the product is formed in 64
  // bits.
  return {
      .Damage = std::int64_t{copies} * row.Damage,
      .Percent = copies * row.Percent,
      .Dis = copies * row.Dis,
      .Duration = copies * row.Duration,
      .EnemyMax = copies * row.EnemyMax,
      .CD = copies * row.CD,
      .Row = copies * row.Row,
      .Column = copies * row.Column,
      .IgnoreDef = copies * row.IgnoreDef,
      .CritRate = copies * row.CritRate,
      .CritDamage = copies * row.CritDamage,
      .DamageIncrea = copies * row.DamageIncrea,
      .AttrIncrea = row.AttrIncrea,
      .FinalIncrea = row.FinalIncrea,
      .PercentRate = copies * row.PercentRate,
      .InheritIncrea = row.InheritIncrea,
      .EffectId = row.EffectId,
      .Accuracy = copies * row.Accuracy,
      .Miss = copies * row.Miss,
  };
}

}  // namespace

// The columns that copies do not scale are still summed here: two different runes with
// `FinalIncrea` 5 add up to 10.
SkillModifiers& SkillModifiers::operator+=(const SkillModifiers& other) {
  Damage += other.Damage;
  Percent += other.Percent;
  Dis += other.Dis;
  Duration += other.Duration;
  EnemyMax += other.EnemyMax;
  CD += other.CD;
  Row += other.Row;
  Column += other.Column;
  IgnoreDef += other.IgnoreDef;
  CritRate += other.CritRate;
  CritDamage += other.CritDamage;
  DamageIncrea += other.DamageIncrea;
  AttrIncrea += other.AttrIncrea;
  FinalIncrea += other.FinalIncrea;
  PercentRate += other.PercentRate;
  InheritIncrea += other.InheritIncrea;
  Accuracy += other.Accuracy;
  Miss += other.Miss;
  return *this;
}

SkillRune::SkillRune(int runeId, int quantity)
    : SkillRuneConfig(&SkillRuneConfigCategory::Instance().Get(runeId)) {
  // The cap must come before the modifiers are built: 5 copies under a `Max` of 3 must count as 3
  // in both.
  AddCount(quantity);
  SkillModifiers::operator=(ModifiersOf(*SkillRuneConfig, AvailableQuantity));
}

void SkillRune::AddCount(int count) {
  // The cap holds for the running total: with a `Max` of 4, a count of 3 raised by 2 becomes 4.
  AvailableQuantity = std::min(AvailableQuantity + count, SkillRuneConfig->Max);
}

SkillSuit::SkillSuit(int suitId)
    : SkillSuitConfig(&SkillSuitConfigCategory::Instance().Get(suitId)) {
  SkillModifiers::operator=(ModifiersOf(*SkillSuitConfig, 1));
}

}  // namespace idle
