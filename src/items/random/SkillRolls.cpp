// The rolls of the skill tables: runes and double hits for items, skills for monsters.

#include <algorithm>
#include <span>

#include "config/ConfigHelper.h"
#include "config/tables/combat/RuneTables.h"
#include "config/tables/combat/SkillTables.h"
#include "items/EquipTier.h"
#include "items/random/RandomHelper.h"

namespace idle {
namespace {

// The kinds of rune.
constexpr int kOrdinaryRune = 1;
constexpr int kGoldenRune = 2;
constexpr int kDarkGoldRune = 3;
constexpr int kChaosRune = 5;

// The `type` with which equipment asks for its rune.
constexpr int kForEquipment = 1;

// Better and later equipment opens more of its role's skills.
std::span<const int> SkillTiers(int type, int quality, int level) {
  constexpr int kEarlyLevel = 300;
  constexpr int kMiddleLevel = 650;
  // Requests that are not for equipment use one set of thresholds, whatever the quality and level.
  if (type != kForEquipment) return ConfigHelper::RuneRate99;
  if (quality < kOrangeQuality) return ConfigHelper::RuneRate;
  if (level <= kEarlyLevel) return ConfigHelper::RuneRate1;
  if (level <= kMiddleLevel) return ConfigHelper::RuneRate2;
  return ConfigHelper::RuneRate3;
}

bool FitsQuality(const SkillRuneConfig& rune, int quality) {
  return rune.StartQuality <= quality && quality <= rune.EndQuality;
}

std::vector<const SkillRuneConfig*> RunesOf(const SkillRuneConfigCategory& table, int type,
                                            int role) {
  return table.FindAll(
      [&](const SkillRuneConfig& rune) { return rune.Type == type && rune.Role == role; });
}

}  // namespace

const SkillRuneConfig* SkillRuneConfigCategory::RandomRune(int seed, int indexSeed, int role,
                                                           int type, int quality, int level) const {
  // These two qualities bypass both seeds: Random7 draws from the shared generator, so equal seeds
  // need not give equal runes here. Dark gold runes are looked up under role 0 instead of the
  // caller's role.
  if (type == kForEquipment && quality == kDarkGoldQuality) return Random7(kDarkGoldRune, 0);
  if (type == kForEquipment && quality == kGoldenQuality) return Random7(kGoldenRune, role);

  // Skill ids lie in blocks by role, and the tier, counted from 1, is the place in the block. The
  // first seed settles the skill and indexSeed the rune among those of that skill.
  const int skillId = role * ConfigHelper::kSkillIdsPerRole +
                      RandomHelper::RandomTier(SkillTiers(type, quality, level), 1, seed);
  const auto runes = FindAll([skillId](const SkillRuneConfig& rune) {
    return rune.SkillId == skillId && rune.Type == kOrdinaryRune;
  });
  // Pick throws when the skill has no ordinary rune, so the result here is never null.
  return RandomHelper::Pick(runes, indexSeed);
}

const SkillRuneConfig* SkillRuneConfigCategory::Random7(int type, int role) const {
  // Null when no rune of this type and role has a positive weight, so callers of RandomRune can
  // get null for the two special qualities.
  return RandomHelper::PickWeighted(RunesOf(*this, type, role), &SkillRuneConfig::EquipRate);
}

const SkillRuneConfig* SkillRuneConfigCategory::GeEquipRuneCycle5(int quality, int role,
                                                                  int seed) const {
  auto runes = RunesOf(*this, kChaosRune, role);
  std::erase_if(runes, [quality](const auto* rune) { return !FitsQuality(*rune, quality); });
  // The fallback takes the role's ordinary runes without looking at their quality range.
  if (runes.empty()) runes = RunesOf(*this, kOrdinaryRune, role);
  return RandomHelper::PickLoneOrWeighted(runes, &SkillRuneConfig::EquipRate, seed);
}

const SkillRuneConfig* SkillRuneConfigCategory::GetExclusiveRune(int quality, int seed) const {
  // Neither type nor role is filtered, so runes of every kind compete, weighted by ExclusiveRate
  // instead of EquipRate.
  const auto runes =
      FindAll([quality](const SkillRuneConfig& rune) { return FitsQuality(rune, quality); });
  return RandomHelper::PickLoneOrWeighted(runes, &SkillRuneConfig::ExclusiveRate, seed);
}

const SkillDoubleHitConfig& SkillDoubleHitConfigCategory::RandomConfig() {
  return RandomHelper::Pick(Instance().GetAll());
}

std::vector<int> SkillConfigCategory::RandomList(int count, int progress) const {
  constexpr int kTopLayerProgress = 4000;
  constexpr int kTopLayer = 12;
  // The top layer opens at exactly 4000: a progress of 3999 still stops at layer 11.
  const int layer = progress < kTopLayerProgress ? kTopLayer - 1 : kTopLayer;
  auto candidates = FindAll([layer](const SkillConfig& skill) {
    return ConfigHelper::IsRoleSkill(skill.Id) && skill.SkillLayer <= layer &&
           std::ranges::count(exclusiveList, skill.Id) == 0;
  });

  std::vector<int> skillIds;
  for (int drawn = 0; drawn < count; ++drawn) {
    // Pick throws on an empty list, so a count above the number of candidates ends in an
    // exception, not in a shorter list.
    const SkillConfig* skill = RandomHelper::Pick(candidates);
    skillIds.push_back(skill->Id);
    // Taking the drawn skill out keeps the ids in the result distinct.
    std::erase(candidates, skill);
  }
  return skillIds;
}

}  // namespace idle
