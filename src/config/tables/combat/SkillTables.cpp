/*
 * Finds skill rows by model name, by skill id, or by row id with a limit on the level.
 */
#include "config/tables/combat/SkillTables.h"

namespace idle {

const SkillModelConfig* SkillModelConfigCategory::GetByModelName(std::string_view modelName) const {
  return Find([&](const Row& row) { return row.ModelName == modelName; });
}

const SkillDivineConfig* SkillDivineConfigCategory::GetConfig(int id, std::int64_t level) const {
  // The level is tested first, so above 4 the id is never looked up.
  return level <= kMaxPartLevel ? &Get(id) : nullptr;
}

const SkillDivineAttrConfig* SkillDivineAttrConfigCategory::GetBySkillId(int skillId) const {
  return Find([&](const Row& row) { return row.SkillId == skillId; });
}

}  // namespace idle
