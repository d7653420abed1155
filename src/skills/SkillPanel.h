#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/OrderedMap.h"
#include "core/enums/BattleEnums.h"
#include "skills/EffectData.h"
#include "skills/SkillEnums.h"
#include "skills/SkillFwd.h"
#include "skills/SkillRune.h"

namespace idle {

struct SkillConfig;
struct SkillDivineAttrConfig;

// The effective numbers of one skill for one owner, worked out once from its level, runes, suits,
// ring, pet and divine parts.
class SkillPanel {
 public:
  // Only a player's panel gets the ring's levels, the two text lists and the full description.
  SkillPanel(SkillDataPtr skillData, const std::vector<SkillRune>& runeList,
             const std::vector<SkillSuit>& suitList, bool isPlayer,
             RuleType ruleType = RuleType::Normal, int petRate = 0);

  // The source id under which a unit stacks an effect of a skill row, a rune or a suit.
  static int GetFromId(int effectId);

  const SkillConfig& Config() const;
  SkillType Type() const;

  // The divine level times the divine row's `Param`; 0 for a skill that is not divine.
  std::int64_t DivineAmount() const;

  // Takes on the `IgnoreDef` of the skill that draws from this one. Clones share their master's
  // panels, so only the first call counts.
  void InheritIgnoreDef(const SkillPanel& drawingSkill);

  SkillDataPtr SkillData;
  int SkillId = 0;
  int Level = 0;
  std::string Desc;

  double Damage = 0;
  double Percent = 0;
  int CD = 0;        // seconds
  int Rate = 0;      // trigger chance in percent
  int Duration = 0;  // seconds

  AttackGeometryType Area{};
  AttackCastType CastType{};
  int Dis = 0;
  int EnemyMax = 0;  // for some kinds a number of summons or stacks
  int Row = 0;
  int Column = 0;

  int Accuracy = 0;
  int Miss = 0;
  int IgnoreDef = 0;
  int CritRate = 0;
  int CritDamage = 0;
  int DamageIncrea = 0;
  int AttrIncrea = 0;
  int FinalIncrea = 0;
  int InheritIncrea = 0;
  bool DefinitelyCrit = false;

  OrderedMap<int, EffectData> EffectIdList;

  // (row id, count) for every rune and suit that could apply to the skill.
  std::vector<std::pair<int, int>> RuneTextList;
  std::vector<std::pair<int, int>> SuitTextList;

  std::int64_t DivineLevel = 0;
  const SkillDivineAttrConfig* DivineAttrConfig = nullptr;

 private:
  void ListRunesAndSuits(const std::vector<SkillRune>& runes, const std::vector<SkillSuit>& suits);
  void SetPower(const SkillModifiers& bonus, int petRate);
  void SetShapeAndModifiers(const SkillModifiers& bonus);
  void ApplyDivineParts(RuleType ruleType);
  void WeakenForMyth();
  void Describe();
  void AddRowEffects(std::vector<SkillModifiers> boosts);
  void AddSuitEffects(const std::vector<SkillSuit>& suits);
  void AddDivineExtras();

  bool inheritedIgnoreDef_ = false;
};

}  // namespace idle
