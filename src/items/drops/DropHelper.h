#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/enums/BattleEnums.h"
#include "items/ItemFwd.h"

namespace idle {

struct DropConfig;

// Drop groups, each with its chance: one in that many.
using DropChances = std::vector<std::pair<double, const DropConfig*>>;

// Rolls drop groups into items.
namespace DropHelper {

// Rolls each group with its own chance. A positive seed fixes which of its items a group pays.
ItemList BuildDropItem(const DropChances& dropList, int qualityRate, RuleType ruleType, int seed);
ItemList BuildDropItem(const DropChances& dropList, int seed = 0);
// Pays every group once. Stacks of one item are merged, and the result is sorted by id.
ItemList BuildDropItem(const std::vector<int>& dropIdList);

// The equipment paid for reaching a floor of the tower.
ItemList TowerEquip(std::int64_t floor, int equipLevel);
// One piece of a level, or none if the level has no drop group. A `quality` above 0 is forced.
ItemList RandomLevelEquip(int seed, int equipLevel, int quality);

}  // namespace DropHelper
}  // namespace idle
