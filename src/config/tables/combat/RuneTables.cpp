/*
 * Selects the runes and suits that concern a skill, and finds a suit's id by layer.
 */
#include "config/tables/combat/RuneTables.h"

#include <fmt/format.h>

namespace idle {

std::vector<const SkillRuneConfig*> SkillRuneConfigCategory::GetSkillAllConfigs(
    int skillId, int skillLayer) const {
  // Either match is enough: for skill 5 on layer 2, a row with SkillId 5 counts whatever its
  // layer, and so does a row with SkillLayer 2.
  return FindAll(
      [&](const Row& row) { return row.SkillId == skillId || row.SkillLayer == skillLayer; });
}

int SkillSuitConfigCategory::GetSuitIdBySkillLayer(int skillLayer) const {
  const Row* suit = Find([&](const Row& row) { return row.SkillLayer == skillLayer; });
  if (suit == nullptr) ThrowNoMatchingRow(Row::kRowName, fmt::format("skill layer {}", skillLayer));
  return suit->Id;
}

std::vector<const SkillSuitConfig*> SkillSuitConfigCategory::GetSkillAllConfigs(
    int skillId, int skillLayer) const {
  return FindAll(
      [&](const Row& row) { return row.SkillId == skillId || row.SkillLayer == skillLayer; });
}

}  // namespace idle
