/*
 * Finds exclusive items, their attributes and their devour steps by family and layer, and totals
 * the materials spent on an item. GetUseList gathers the devour steps first, then the level costs,
 * into one map, so an item needed by both ends up with a single count.
 */
#include "config/tables/goods/ExclusiveTables.h"

#include <fmt/format.h>

#include "config/Curves.h"
#include "core/Numeric.h"

namespace idle {
namespace {

void AddMaterials(OrderedMap<int, int>& total, const std::vector<int>& ids,
                  const std::vector<int>& counts, int times) {
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // A reference into the map, so an id that comes up again adds to its earlier count: 10 held, 3
    // each and 4 times make 22.
    int& count = total[ids[i]];
    count = Saturate<int>(Grown(count, counts.at(i), times));
  }
}

}  // namespace

std::vector<const ExclusiveConfig*> ExclusiveConfigCategory::GetByCycle(int cycle) const {
  return FindAll([&](const Row& row) { return row.Cycle == cycle; });
}

const ExclusiveAttrConfig* ExclusiveAttrConfigCategory::GetAttr(int cycle, int level) const {
  return Find([&](const Row& row) { return row.Cycle == cycle && row.Level == level; });
}

const ExclusiveDevourConfig& ExclusiveDevourConfigCategory::GetByCycleAndLevel(int cycle,
                                                                               int layer) const {
  const Row* step = Find([&](const Row& row) { return row.Cycle == cycle && row.Layer == layer; });
  if (step == nullptr)
    ThrowNoMatchingRow(Row::kRowName, fmt::format("family {}, layer {}", cycle, layer));
  return *step;
}

OrderedMap<int, int> ExclusiveDevourConfigCategory::GetUseList(int cycle, int layer,
                                                               int level) const {
  // The item's own layer is left out, since that row prices the next devouring. For layer 3, rows
  // with Layer below 3 count.
  const auto steps =
      FindAll([&](const Row& row) { return row.Cycle == cycle && row.Layer < layer; });
  OrderedMap<int, int> used;
  for (const Row* step : steps) AddMaterials(used, step->ItemIdList, step->ItemCountList, 1);
  if (level >= 1) {
    // An item that never devoured paid for its levels at the prices of its own layer.
    const Row& prices = steps.empty() ? GetByCycleAndLevel(cycle, layer) : *steps.front();
    AddMaterials(used, prices.UpItemIdList, prices.UpItemCountList, level);
  }
  return used;
}

}  // namespace idle
