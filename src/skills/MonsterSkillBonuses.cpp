// The fixed runes and suits that a monster's skills get from its template.

#include <algorithm>
#include <utility>

#include "config/tables/combat/RuneTables.h"
#include "items/SkillSuitHelper.h"
#include "skills/SkillRune.h"

namespace idle {
namespace {

constexpr int kOrdinaryType = 1;

// Serves both tables, as long as their rows have SkillId, Type and Id. Sorting makes the result
// independent of the table's order.
std::vector<int> OrdinaryIdsOf(const auto& table, int skillId) {
  std::vector<int> ids;
  for (const auto& row : table.GetAll()) {
    if (row.SkillId == skillId && row.Type == kOrdinaryType) ids.push_back(row.Id);
  }
  std::ranges::sort(ids);
  return ids;
}

}  // namespace

std::vector<SkillRune> SkillRuneConfigCategory::GetAllRune(int skillId, int runeCount) const {
  std::vector<SkillRune> runes;
  for (const int id : OrdinaryIdsOf(*this, skillId)) runes.emplace_back(id, runeCount);
  return runes;
}

// Excluded ids do not use up the count: from ids 1, 2 and 3 with 1 excluded, a suitCount of 2
// gives 2 and 3. Too few rows give a shorter list.
std::vector<SkillSuit> SkillSuitHelper::GetAllSuit(int skillId, int suitCount,
                                                   const std::vector<int>& excludeList) {
  std::vector<SkillSuit> suits;
  for (const int id : OrdinaryIdsOf(SkillSuitConfigCategory::Instance(), skillId)) {
    // Compares by value across signedness, so a negative suitCount stops at once instead of
    // turning into a huge limit.
    if (std::cmp_greater_equal(suits.size(), suitCount)) break;
    if (std::ranges::find(excludeList, id) == excludeList.end()) suits.emplace_back(id);
  }
  return suits;
}

}  // namespace idle
