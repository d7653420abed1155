#pragma once

#include <cstdint>

namespace idle {

struct SkillRuneConfig;
struct SkillSuitConfig;

// What a rune or a suit adds to a skill, or, with an `EffectId`, to one of the skill's effects.
struct SkillModifiers {
  std::int64_t Damage = 0;
  int Percent = 0;
  int Dis = 0;
  int Duration = 0;
  int EnemyMax = 0;
  int CD = 0;
  int Row = 0;
  int Column = 0;
  int IgnoreDef = 0;
  int CritRate = 0;
  int CritDamage = 0;
  int DamageIncrea = 0;
  int AttrIncrea = 0;
  int FinalIncrea = 0;
  int PercentRate = 0;
  int InheritIncrea = 0;
  int EffectId = 0;
  int Accuracy = 0;
  int Miss = 0;

  // Adds every number but the effect id.
  SkillModifiers& operator+=(const SkillModifiers& other);
};

// All copies of one rune that a skill carries, up to the number that the rune's row lets count.
class SkillRune : public SkillModifiers {
 public:
  SkillRune(int runeId, int quantity);

  // Raises the count that is shown; the modifiers stay as they were made.
  void AddCount(int count);

  int AvailableQuantity = 0;
  const idle::SkillRuneConfig* SkillRuneConfig;
};

// One active suit of a skill.
class SkillSuit : public SkillModifiers {
 public:
  explicit SkillSuit(int suitId);

  const idle::SkillSuitConfig* SkillSuitConfig;
};

}  // namespace idle
