/*
 * Turns drop groups into items. PayGroup pays a single group, and the BuildDropItem overloads
 * decide which groups get paid, either by chance or by a list of ids. TowerEquip works out from
 * the floor number which pieces are due, and RandomLevelEquip and TowerSpecialPiece make them.
 */
#include "items/drops/DropHelper.h"

#include <algorithm>

#include "config/tables/goods/DropTables.h"
#include "config/tables/modes/TowerTables.h"
#include "core/AppHelper.h"
#include "core/Lists.h"
#include "core/Numeric.h"
#include "items/Equip.h"
#include "items/ItemHelper.h"
#include "items/random/RandomHelper.h"

namespace idle {
namespace {

// A match raises the count of the stack already held, and the new item is dropped. Entries are
// dereferenced unchecked, which holds because BuildItems leaves out nulls.
void AddOrMerge(ItemList& list, const ItemPtr& item) {
  const auto stack = std::ranges::find_if(list, [&item](const ItemPtr& held) {
    return held->IsStackable() && held->Type == item->Type && held->ConfigId == item->ConfigId;
  });
  if (stack == list.end()) {
    list.push_back(item);
  } else {
    (*stack)->Count += item->Count;
  }
}

// A piece of the special set, whose ids are 101, 201, 301, 401 and, one better, 102 to 402.
ItemPtr TowerSpecialPiece(std::int64_t floor) {
  constexpr std::int64_t kBetterPiecesAbove = 500'000;
  // The hundreds come from the draw and the last digit from the floor: a draw of 3 gives 301 up to
  // floor 500,000 and 302 above it.
  const int configId =
      RandomHelper::RandomNumber(1, 5) * 100 + (floor > kBetterPiecesAbove ? 2 : 1);
  return ItemHelper::BuildEquip(configId, 1, 1, -1);
}

}  // namespace

namespace DropHelper {

ItemList PayGroup(const DropConfig& group, const GroupRoll& roll) {
  // Checked first, because there would be nothing to pick from.
  if (group.ItemIdList.empty()) return {};
  return ItemHelper::BuildItems(static_cast<ItemType>(group.ItemType),
                                RandomHelper::Pick(group.ItemIdList, roll.PickSeed),
                                roll.QualityRate, group.Quantity, roll.ItemSeed, roll.Rule);
}

ItemList BuildDropItem(const DropChances& dropList, int qualityRate, RuleType ruleType, int seed) {
  ItemList items;
  for (const auto& [rate, group] : dropList) {
    // The seed plays no part in whether a group pays, only in which of its items is picked.
    if (!RandomHelper::RandomResult(rate)) continue;
    Append(items,
           PayGroup(*group, {.QualityRate = qualityRate, .Rule = ruleType, .PickSeed = seed}));
  }
  return items;
}

ItemList BuildDropItem(const DropChances& dropList, int seed) {
  return BuildDropItem(dropList, 1, RuleType::Normal, seed);
}

ItemList BuildDropItem(const std::vector<int>& dropIdList) {
  ItemList items;
  for (const int dropId : dropIdList) {
    // An id listed twice is paid twice, and its stacks then merge.
    if (dropId <= 0) continue;
    for (const ItemPtr& item : PayGroup(DropConfigCategory::Instance().Get(dropId), {})) {
      AddOrMerge(items, item);
    }
  }
  // Separate pieces with the same id keep the order in which they were paid.
  std::ranges::stable_sort(items, {}, &Item::ConfigId);
  return items;
}

ItemList TowerEquip(std::int64_t floor, int equipLevel) {
  constexpr int kOrangeEvery = 20000;
  constexpr int kPurpleEvery = 1500;
  constexpr int kSpecialEvery = 1000;
  constexpr int kRolledEvery = 30;
  const int seed = WrapSeed(floor);
  ItemList items;
  // The tests are independent, so one floor can pay several pieces. Floor 3000 pays a piece of
  // quality 4, a special one and a rolled one; floor 60000 pays all four.
  if (floor % kOrangeEvery == 0) Append(items, RandomLevelEquip(seed, equipLevel, 5));
  if (floor % kPurpleEvery == 0) Append(items, RandomLevelEquip(seed, equipLevel, 4));
  if (floor % kSpecialEvery == 0) items.push_back(TowerSpecialPiece(floor));
  if (floor % kRolledEvery == 0) Append(items, RandomLevelEquip(seed, equipLevel, 0));
  return items;
}

ItemList RandomLevelEquip(int seed, int equipLevel, int quality) {
  const DropConfig* group = DropConfigCategory::Instance().GetByTypeAndLevel(
      static_cast<int>(ItemType::Equip), equipLevel);
  if (group == nullptr || group->ItemIdList.empty()) return {};
  // The pick is not given the seed, which goes into the piece's own rolls alone.
  const int configId = RandomHelper::Pick(group->ItemIdList);
  return {ItemHelper::BuildEquip(configId, quality, 1, AppHelper::RefreshSeed(seed))};
}

}  // namespace DropHelper

ItemPtr BabelConfig::BuildItem(std::int64_t progress) const {
  const auto build = [](int type, int id, int count) {
    // Inside this class ItemType names a field, so the enum needs its namespace.
    return ItemHelper::BuildItem(static_cast<idle::ItemType>(type), id, 1, count);
  };
  // Multiples of 100 are also multiples of 10, so they must be tested first: 200 pays the second
  // item, 210 the first and 213 the plain one.
  if (progress % 100 == 0) return build(ItemType2, ItemId2, ItemCount2);
  if (progress % 10 == 0) return build(ItemType1, ItemId1, ItemCount1);
  return build(ItemType, ItemId, ItemCount);
}

}  // namespace idle
