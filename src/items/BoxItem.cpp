/*
 * Keeps the count of one bag cell within bounds, and derives from its item the tab it belongs in
 * and its sort key there. The tab and sort methods and IsFull dereference Item unchecked, which is
 * why AfterRead throws for a cell without one.
 */
#include "items/BoxItem.h"

#include <algorithm>
#include <stdexcept>

#include "config/tables/goods/EquipTables.h"
#include "core/Numeric.h"
#include "items/Equip.h"

namespace idle {

void BoxItem::AddStack(std::int64_t quantity) {
  MagicNubmer.Data = SaturatingAdd(MagicNubmer.Data, quantity);
}

void BoxItem::RemoveStack(std::int64_t quantity) {
  // Either sign takes away: 5 and -5 both become -5. Negating only positive values also spares the
  // lowest int64, whose negation would overflow.
  const std::int64_t change = quantity > 0 ? -quantity : quantity;
  MagicNubmer.Data = std::max<std::int64_t>(0, SaturatingAdd(MagicNubmer.Data, change));
}

bool BoxItem::IsFull() const { return MagicNubmer.Data >= Item->MaxNum; }

int BoxItem::GetBagType() const { return TabOf(*Item); }

int BoxItem::TabOf(const idle::Item& item) {
  // Every drop asks this of the whole bag, which a dynamic cast would make the bulk of a kill.
  if (item.Type != ItemType::Equip || typeid(item) != typeid(Equip)) {
    return item.IsStackable() ? kMaterialTab : kExclusiveTab;
  }
  const int role = static_cast<const Equip&>(item).EquipConfig->Role;
  // Roles count from 1 and tabs from 0, so role 2 lands in tab 1; equipment without a role goes to
  // the exclusive tab.
  return role > 0 ? role - 1 : kExclusiveTab;
}

int BoxItem::GetBagSort() const {
  constexpr int kPartWeight = 10000;
  const auto* equip = dynamic_cast<const Equip*>(Item.get());
  if (equip == nullptr) return Item->ConfigId;
  const EquipConfig& row = *equip->EquipConfig;
  // Part dominates while level and quality together stay below 10000: part 3, level 200, quality 4
  // gives 30204.
  return row.Part * kPartWeight + row.LevelRequired + row.Quality;
}

void BoxItem::AfterRead() const {
  if (!Item) throw std::runtime_error("A bag cell holds no item");
}

}  // namespace idle
