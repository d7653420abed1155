/*
 * Works out a skill's effective numbers in the constructor from its table row, its level and its
 * rune, suit and divine bonuses. Power and shape are set first, divine parts raise them, the Myth
 * rule divides the power, and only then are the description and the effects built from the
 * finished numbers. Modifiers that name an effect stay out of the general sum and strengthen that
 * effect instead. EffectIdList is filled from the row, then from suits, which never replace an
 * entry, then from divine extras, which do.
 */
#include "skills/SkillPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "config/tables/combat/RuneTables.h"
#include "config/tables/combat/SkillTables.h"
#include "config/tables/growth/GrowthTables.h"
#include "core/Numeric.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "profile/SkillData.h"
#include "profile/User.h"

namespace idle {
namespace {

constexpr int kEffectSourceBase = 400000;
constexpr int kEffectSourceStep = 10;
constexpr int kLastLayerWithPlainDamage = 10;

// The `SkillAttrId` column of a divine part.
enum class DivineSlot { Percent = 1, AttrIncrea = 2, FinalIncrea = 3 };

// An effect that a skill gains once it is divine. A lasting one builds up over many casts and takes
// a fraction of the divine amount; the others take all of it for as long as the skill lasts.
struct DivineExtra {
  int skillId;
  // The place in EffectIdList. It differs from the effect id in one row: skill 3008 holds effect
  // 22 under 223008, so an entry already under 22 is not overwritten.
  int key;
  int effectId;
  bool lasting;
};

constexpr DivineExtra kDivineExtras[] = {
    {1005, 18, 18, false},    {2005, 19, 19, false}, {1008, 22, 22, true}, {2008, 24, 24, true},
    {3008, 223008, 22, true}, {3008, 25, 25, true},  {3008, 28, 28, true}, {3008, 31, 31, true},
};
constexpr int kLastingSeconds = 360;
constexpr int kLastingLayers = 6;

// One entry of a skill row's `EffectList`.
struct ListedEffect {
  int id;
  int duration;
  int max;
  double percent;
};

ListedEffect ParseListedEffect(const std::string& text) {
  const std::vector<int> numbers = StringHelper::ConvertSkillParams(text);
  if (numbers.size() < 4) {
    throw std::invalid_argument(fmt::format("A skill effect needs four numbers: \"{}\"", text));
  }
  // The order is id, duration, layers, percent; numbers after the fourth are ignored.
  return {numbers[0], numbers[1], numbers[2], static_cast<double>(numbers[3])};
}

// Adds the runes and suits of this effect to it and uses them up.
void Boost(ListedEffect& effect, std::vector<SkillModifiers>& boosts) {
  const auto matches = [&](const SkillModifiers& boost) {
    // The check for a positive id keeps an effect with id 0 from taking up the general modifiers,
    // which are already in the sum.
    return boost.EffectId > 0 && boost.EffectId == effect.id;
  };
  for (const SkillModifiers& boost : boosts) {
    if (matches(boost)) {
      effect.duration += boost.Duration;
      effect.max += boost.EnemyMax;
      effect.percent += boost.Percent;
    }
  }
  // Removed only after the loop has added them all up. A second list entry with the same id then
  // finds nothing left to take.
  std::erase_if(boosts, matches);
}

SkillModifiers SumWithoutEffects(const std::vector<SkillModifiers>& modifiers) {
  SkillModifiers sum;
  for (const SkillModifiers& one : modifiers) {
    // Modifiers tied to an effect would count twice if they were summed here as well.
    if (one.EffectId == 0) sum += one;
  }
  return sum;
}

// An integer division by zero is undefined, so a rate of 0 in a table gives 0 instead.
int DivideOrZero(int dividend, int divisor) { return divisor == 0 ? 0 : dividend / divisor; }

// The first ring row that names the skill decides. A ring at level 3 that lends 2 skill levels for
// each of its own gives 6.
int RingLevelsFor(int skillId) {
  for (const RingConfig& ring : RingConfigCategory::Instance().GetAll()) {
    if (ring.SkillId == skillId) {
      return static_cast<int>(Player().GetRingLevel(ring.Id) * ring.RiseSkillLevel);
    }
  }
  return 0;
}

}  // namespace

// Members are initialised in the order the header declares them. The later ones read SkillData and
// SkillId, so those two must stay ahead of them.
SkillPanel::SkillPanel(SkillDataPtr skillData, const std::vector<SkillRune>& runeList,
                       const std::vector<SkillSuit>& suitList, bool isPlayer, RuleType ruleType,
                       int petRate)
    : SkillData(std::move(skillData)),
      SkillId(SkillData->SkillId),
      Level(static_cast<int>(SkillData->MagicLevel.Data) + (isPlayer ? RingLevelsFor(SkillId) : 0)),
      DivineLevel(SkillData->GetDivineLevel()),
      DivineAttrConfig(SkillDivineAttrConfigCategory::Instance().GetBySkillId(SkillId)) {
  std::vector<SkillModifiers> modifiers(suitList.begin(), suitList.end());
  modifiers.insert(modifiers.end(), runeList.begin(), runeList.end());

  const SkillModifiers bonus = SumWithoutEffects(modifiers);
  SetPower(bonus, petRate);
  SetShapeAndModifiers(bonus);
  ApplyDivineParts(ruleType);
  if (ruleType == RuleType::Myth) WeakenForMyth();

  // Describe assigns Desc and AddRowEffects appends to it, so this block has to come first.
  // Without it, Desc holds just the texts of the effects.
  if (isPlayer) {
    ListRunesAndSuits(runeList, suitList);
    Describe();
  }

  AddRowEffects(std::move(modifiers));
  AddSuitEffects(suitList);
  // Turns the effect into a flag and takes it off the list, so that it is not handed to a unit.
  // This has to wait until rows and suits are in, since either can bring it.
  DefinitelyCrit = EffectIdList.erase(static_cast<int>(EffectSpecialId::DefinitelyCrit)) > 0;
  AddDivineExtras();
}

// The step of ten spaces out neighbouring effects, because Effect adds the layer to this id:
// effect 22 gives 400220, and its layer 3 uses 400223.
int SkillPanel::GetFromId(int effectId) { return effectId * kEffectSourceStep + kEffectSourceBase; }

const SkillConfig& SkillPanel::Config() const { return *SkillData->SkillConfig; }

SkillType SkillPanel::Type() const { return static_cast<SkillType>(Config().Type); }

std::int64_t SkillPanel::DivineAmount() const {
  return DivineAttrConfig ? DivineLevel * DivineAttrConfig->Param : 0;
}

void SkillPanel::InheritIgnoreDef(const SkillPanel& drawingSkill) {
  // The exchange returns the old flag while setting it, so a second call sees true and adds
  // nothing.
  if (!std::exchange(inheritedIgnoreDef_, true)) IgnoreDef += drawingSkill.IgnoreDef;
}

// Rows that the owner has nothing for are listed too, with a count of 0. Runes count by their
// available quantity, suits by the number of entries.
void SkillPanel::ListRunesAndSuits(const std::vector<SkillRune>& runes,
                                   const std::vector<SkillSuit>& suits) {
  const int layer = Config().SkillLayer;
  for (const auto* row : SkillRuneConfigCategory::Instance().GetSkillAllConfigs(SkillId, layer)) {
    int count = 0;
    for (const SkillRune& rune : runes) {
      if (rune.SkillRuneConfig->Id == row->Id) count += rune.AvailableQuantity;
    }
    RuneTextList.emplace_back(row->Id, count);
  }
  for (const auto* row : SkillSuitConfigCategory::Instance().GetSkillAllConfigs(SkillId, layer)) {
    const auto count = std::ranges::count_if(
        suits, [row](const SkillSuit& suit) { return suit.SkillSuitConfig->Id == row->Id; });
    SuitTextList.emplace_back(row->Id, static_cast<int>(count));
  }
}

void SkillPanel::SetPower(const SkillModifiers& bonus, int petRate) {
  const SkillConfig& row = Config();
  // Level 1 has the row's plain values; with a LevelDamage of 5, level 4 adds 15.
  const std::int64_t levelsGained = Level - 1;
  // Pet and bonus rates add up instead of compounding: 20 and 30 give 150 percent.
  const double rate = 100.0 + petRate + bonus.PercentRate;

  // Runes and suits grow with the level that was learned, not with the levels that a ring lends.
  Damage = static_cast<double>(row.Damage + row.LevelDamage * levelsGained +
                               bonus.Damage * SkillData->MagicLevel.Data);
  // On lower layers the rate leaves the flat damage alone, while Percent is scaled on every layer.
  if (row.SkillLayer > kLastLayerWithPlainDamage) Damage = Damage * rate / 100;

  Percent = static_cast<double>(row.Percent + row.LevelPercent * levelsGained + bonus.Percent) *
            rate / 100;
}

void SkillPanel::SetShapeAndModifiers(const SkillModifiers& bonus) {
  const SkillConfig& row = Config();
  // A bonus larger than the row's cooldown gives 0, never a negative time.
  CD = std::max(row.CD - bonus.CD, 0);
  Rate = row.Rate;
  Duration = row.Duration + bonus.Duration;

  Area = EnumHelper::FromString<AttackGeometryType>(row.Area);
  CastType = static_cast<AttackCastType>(row.CastType);
  Dis = row.Dis + bonus.Dis;
  EnemyMax = row.EnemyMax + bonus.EnemyMax;
  Row = row.Row + bonus.Row;
  Column = row.Column + bonus.Column;

  Accuracy = bonus.Accuracy;
  Miss = bonus.Miss;
  IgnoreDef = row.IgnoreDef + bonus.IgnoreDef;
  CritRate = row.CritRate + bonus.CritRate;
  CritDamage = row.CritDamage + bonus.CritDamage;
  DamageIncrea = row.DamageIncrea + bonus.DamageIncrea;
  // Assigned, not added, so this must run before ApplyDivineParts, which adds to AttrIncrea and
  // FinalIncrea.
  AttrIncrea = bonus.AttrIncrea;
  FinalIncrea = bonus.FinalIncrea;
  InheritIncrea = row.InheritIncrea + bonus.InheritIncrea;
}

void SkillPanel::ApplyDivineParts(RuleType ruleType) {
  if (!DivineAttrConfig) return;

  int percentRise = 0;
  for (const auto& [partId, partLevel] : SkillData->DivineData) {
    const int level = static_cast<int>(partLevel.Data);
    if (level < 1) continue;
    const SkillDivineConfig* part = SkillDivineConfigCategory::Instance().GetConfig(partId, level);
    if (!part) continue;

    int amount = level * part->SkillAttrValue;
    // A level 3 part worth 5 gives 15; under the Myth rule with a PercentRate of 4, 3 of it is
    // left.
    if (ruleType == RuleType::Myth) amount = DivideOrZero(amount, DivineAttrConfig->PercentRate);
    switch (static_cast<DivineSlot>(part->SkillAttrId)) {
      case DivineSlot::Percent:
        percentRise += amount;
        break;
      case DivineSlot::AttrIncrea:
        AttrIncrea += amount;
        break;
      case DivineSlot::FinalIncrea:
        FinalIncrea += amount;
        break;
    }
  }
  // The rises are summed before they are applied once: 20 and 30 turn a Percent of 200 into 300,
  // where one after the other would give 312.
  Percent = Percent * (percentRise + 100) / 100;
}

void SkillPanel::WeakenForMyth() {
  const int divisor = Config().MythRate;
  // A rate of 0 leaves the power as it is; dividing by it would make both values infinite or not a
  // number.
  if (divisor == 0) return;
  Damage /= divisor;
  Percent /= divisor;
}

void SkillPanel::Describe() {
  // The table's text refers to these arguments by position, so changing their order changes what
  // the descriptions show.
  Desc = fmt::format(fmt::runtime(Config().Des), EnemyMax, Saturate<std::int64_t>(Percent),
                     Duration, Row, Column, Saturate<std::int64_t>(Damage));
}

// Takes its own copy of the modifiers, because Boost erases the ones it uses.
void SkillPanel::AddRowEffects(std::vector<SkillModifiers> boosts) {
  for (const std::string& text : Config().EffectList) {
    ListedEffect effect = ParseListedEffect(text);
    Boost(effect, boosts);

    const EffectConfig& row = EffectConfigCategory::Instance().Get(effect.id);
    if (row.LevelRise > 0) {
      // Duration and Percent are final by now, so divine and Myth changes reach the effect as
      // well.
      effect.duration += Duration;
      effect.percent += Percent;
    }
    if (effect.id > 0) {
      // If the row lists an id twice, the first entry stays.
      EffectIdList.try_emplace(effect.id, effect.id, GetFromId(effect.id), effect.percent, 0,
                               effect.duration, effect.max);
    }
    if (!row.Des.empty()) {
      Desc += "," + fmt::format(fmt::runtime(row.Des), effect.percent, effect.max, effect.duration);
    }
  }
}

// A suit can bring an effect that the skill lacks; a rune can only strengthen one that it has.
void SkillPanel::AddSuitEffects(const std::vector<SkillSuit>& suits) {
  for (const SkillSuit& suit : suits) {
    if (suit.EffectId < 1) continue;
    // An effect that the row already brought is left alone; this suit has strengthened it through
    // Boost.
    EffectIdList.try_emplace(suit.EffectId, suit.EffectId, GetFromId(suit.EffectId), suit.Percent,
                             suit.Damage, suit.Duration, suit.EnemyMax);
  }
}

void SkillPanel::AddDivineExtras() {
  if (DivineLevel < 1 || !DivineAttrConfig) return;

  const int amount = static_cast<int>(DivineAmount());
  // An amount of 90 with a ParamRate of 6 gives each lasting layer 15.
  const int fraction = DivideOrZero(amount, DivineAttrConfig->ParamRate);
  // The counter strike gains trigger chance from its divine level, not an effect.
  if (SkillId == SkillIds::kCounterStrike) Rate += amount;
  for (const DivineExtra& extra : kDivineExtras) {
    if (extra.skillId != SkillId) continue;
    // Replaces an entry already under this key. The source id is the skill's own, not one from
    // GetFromId, so a unit stacks the extra apart from the same effect given by a row or a suit.
    EffectIdList.insert_or_assign(
        extra.key, extra.lasting ? EffectData(extra.effectId, SkillId, fraction, 0, kLastingSeconds,
                                              kLastingLayers)
                                 : EffectData(extra.effectId, SkillId, amount, 0, Duration, 0));
  }
}

}  // namespace idle
