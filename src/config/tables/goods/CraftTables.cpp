/*
 * Groups synthesis recipes by page and adds up what special pieces and gems cost, using saturating
 * sums so that long ladders stop at the limit.
 */
#include "config/tables/goods/CraftTables.h"

#include "config/Curves.h"
#include "core/Numeric.h"

namespace idle {

OrderedMap<std::string, std::vector<const CompositeConfig*>> CompositeConfigCategory::GetList()
    const {
  OrderedMap<std::string, std::vector<const Row*>> pages;
  for (const Row& recipe : GetAll()) pages[recipe.Type].push_back(&recipe);
  return pages;
}

// Level 3 gives 2 plus the second ingredient counts of recipes 101 and 102; level 1 gives just 2.
std::int64_t CompositeConfigCategory::GetTotalFee(int level) const {
  // Recipe 100 + n turns a piece of level n into the next; the first piece is worth two stones.
  constexpr int kLadderBase = 100;
  std::int64_t total = 2;
  for (const Row& recipe : GetAll()) {
    const int step = recipe.Id - kLadderBase;
    if (step > 0 && step < level) total = SaturatingAdd(total, recipe.ItemCountList.at(1));
  }
  return total;
}

std::int64_t StoneConfig::GetFee(int level) {
  constexpr int kFlatFee = 3;
  return FeeRate * Triangle(level) + kFlatFee;
}

std::int64_t StoneConfig::GetTotalFee(std::int64_t level) {
  std::int64_t total = 0;
  for (int step = 1; step <= level; ++step) total = SaturatingAdd(total, GetFee(step));
  return total;
}

// With AttrValue 10 and RiseType 1, level 4 gives 40 + (1 + 2 + 3) = 46.
std::int64_t StoneConfig::GetAttr(int level) const {
  const std::int64_t linear = std::int64_t{level} * AttrValue;
  return RiseType == 1 ? linear + Triangle(level - 1) : linear;
}

}  // namespace idle
