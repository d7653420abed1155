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

struct GroupRoll {
  int QualityRate = 1;
  RuleType Rule = RuleType::Normal;
  // Positive seeds fix which item is picked, and that item's own rolls.
  int PickSeed = -1;
  int ItemSeed = -1;
};

// The group's quantity of one of its items; nothing for a group without items.
ItemList PayGroup(const DropConfig& group, const GroupRoll& roll);

// Rolls each group with its own chance. A positive seed fixes which of its items a group pays.
ItemList BuildDropItem(const DropChances& dropList, int qualityRate, RuleType ruleType, int seed);
ItemList BuildDropItem(const DropChances& dropList, int seed = 0);
// Pays every group once, skipping the ids below 1 that schedules hold for no drop. Stacks of one
// item are merged, and the result is sorted by id.
ItemList BuildDropItem(const std::vector<int>& dropIdList);

// The equipment paid for reaching a floor of the tower.
ItemList TowerEquip(std::int64_t floor, int equipLevel);
// One piece of a level, or none if the level has no drop group. A `quality` above 0 is forced.
ItemList RandomLevelEquip(int seed, int equipLevel, int quality);

}  // namespace DropHelper
}  // namespace idle
