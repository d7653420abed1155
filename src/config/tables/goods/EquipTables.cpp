/*
 * Answers which bonuses, grading steps and random entries fit a piece of equipment. For a roll,
 * GetCandidates gives the pool and GetExcludeList the row ids to leave out of it.
 */
#include "config/tables/goods/EquipTables.h"

#include <algorithm>

namespace idle {

const EquipGroupConfig* EquipGroupConfigCategory::GetByLevelAndPart(int level, int part) const {
  return FindIndexed(level, [&](const Row& row) { return row.Position == part; });
}

const EquipSpeicalConfig* EquipSpeicalConfigCategory::GetStep(int equipId, int layer) const {
  return Find([&](const Row& row) { return row.ItemId == equipId && row.Layer == layer; });
}

std::vector<const AttrEntryConfig*> AttrEntryConfigCategory::GetCandidates(int part, int cycle,
                                                                           int role) const {
  return FindAllIndexed(cycle, [&](const Row& row) {
    return (row.Role == 0 || row.Role == role) && std::ranges::count(row.PartList, part) > 0;
  });
}

std::vector<int> AttrEntryConfigCategory::GetExcludeList(const Entries& rsList) const {
  std::vector<int> excluded;
  for (const Row& row : GetAll()) {
    // With MaxCount 2, a row is excluded once its attribute was rolled twice. Rows sharing an
    // attribute are each held to their own MaxCount, whatever their tier.
    if (std::ranges::count(rsList, row.AttrId, &Entries::value_type::first) >= row.MaxCount) {
      excluded.push_back(row.Id);
    }
  }
  return excluded;
}

std::vector<const AttrEntryConfig*> AttrEntryConfigCategory::GetRedAttrList() const {
  constexpr int kRedCycle = 2;
  return FindAll([](const Row& row) { return row.Cycle == kRedCycle; });
}

// The tier comes from the caller and is not fixed to kRedCycle as in GetRedAttrList.
const AttrEntryConfig* AttrEntryConfigCategory::GetRedConfig(int attrId, int cycle) const {
  return FindIndexed(cycle, [&](const Row& row) { return row.AttrId == attrId; });
}

}  // namespace idle
