/*
 * Holds the shared rules on which goods may be spent, where they are counted and how gains are
 * built. Payment, crafting, item use and recycling rely on them, so changing one rule shifts what
 * several operations accept.
 */
#include "profile/bag/Materials.h"

#include "core/Numeric.h"
#include "items/BoxItem.h"
#include "items/ExclusiveItem.h"
#include "items/ItemHelper.h"
#include "items/Pet.h"

namespace idle {

bool IsKeptInStock(ItemType type, int id) {
  return type == ItemType::Card || type == ItemType::Fashion ||
         (type == ItemType::Material && id == ItemHelper::SpecialId_Card_Stone);
}

bool IsSpendable(const BoxItem& entry, ItemType type, int id) {
  const Item& item = *entry.Item;
  // A lock protects single pieces only. A stack can be spent even if its item is marked as locked.
  return item.ConfigId == id && item.Type == type && (item.IsStackable() || !item.IsLock);
}

std::int64_t CountInCells(const User& user, ItemType type, int id) {
  std::int64_t count = 0;
  for (const BoxItemPtr& entry : user.Bags) {
    if (IsSpendable(*entry, type, id)) count = SaturatingAdd(count, entry->MagicNubmer.Data);
  }
  return count;
}

void AddMaterials(MaterialCounts& total, const MaterialCounts& counts, std::int64_t times) {
  for (const auto& [id, count] : counts) {
    std::int64_t& sum = total[id];
    sum = SaturatingAdd(sum, SaturatingMultiply(count, times));
  }
}

ItemList BuildMaterials(const MaterialCounts& counts) {
  ItemList items;
  for (const auto& [id, count] : counts) {
    if (count > 0) items.push_back(ItemHelper::BuildMaterial(id, count));
  }
  return items;
}

ItemList BuildGains(ItemType type, int id, int qualityRate, std::int64_t number) {
  // Stacks keep their full number, while pieces are capped so that a huge request does not build a
  // huge list.
  if (!ItemHelper::IsStackable(type)) number = std::min(number, kTooManyPieces);
  return ItemHelper::BuildItems(type, id, qualityRate, number);
}

bool IsSpareExclusive(const Item& item, int quality) {
  const auto* exclusive = dynamic_cast<const ExclusiveItem*>(&item);
  return exclusive != nullptr && exclusive->Quality == quality && !exclusive->IsLock &&
         exclusive->GetLevel() <= 0 && exclusive->GetLayer() <= 1;
}

std::optional<int> PetLayerMaterial(const Pet& pet) {
  constexpr int kLowestQuality = 5;
  if (pet.GetQuality() < kLowestQuality) return std::nullopt;
  // The table starts at the lowest quality that has a material: quality 5 reads index 0 and
  // quality 6 index 1. A quality beyond the table makes at() throw.
  return ItemHelper::Specail_Pet_Layer.at(pet.GetQuality() - kLowestQuality);
}

}  // namespace idle
