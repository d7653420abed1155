/*
 * Finds a map's monster through the MapId index, throwing if there is none, and a summon's model
 * by its skill, where a miss gives null.
 */
#include "config/tables/combat/MonsterTables.h"

#include <fmt/format.h>

namespace idle {

const MonsterBase& MonsterBaseCategory::GetByMapId(int MapId) const {
  const Row* monster = FindIndexed(MapId, [](const Row&) { return true; });
  if (monster == nullptr) ThrowNoMatchingRow(Row::kRowName, fmt::format("map {}", MapId));
  return *monster;
}

const ValetModelConfig* ValetModelConfigCategory::GetByFromSkillId(int skillId) const {
  return Find([&](const Row& row) { return row.FromSkillId == skillId; });
}

}  // namespace idle
