// Counting the player's goods, and what they yield when recycled.
#include <algorithm>
#include <stdexcept>

#include "config/tables/goods/CraftTables.h"
#include "config/tables/goods/EquipTables.h"
#include "config/tables/goods/ExclusiveTables.h"
#include "config/tables/goods/ItemTables.h"
#include "core/Lists.h"
#include "core/Numeric.h"
#include "items/BoxItem.h"
#include "items/Equip.h"
#include "items/EquipTier.h"
#include "items/ExclusiveItem.h"
#include "items/ItemHelper.h"
#include "items/Pet.h"
#include "items/random/MathHelper.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"
#include "profile/bag/Materials.h"

namespace idle {
namespace {

using namespace ItemHelper;

constexpr std::int64_t kPetExpPerFlair = 100;
// Up to here a special piece is made of two of the level below.
constexpr int kLastDoublingLevel = 10;
constexpr int kGoldenExclusiveFamily = 2;
constexpr int kDarkExclusiveFamily = 3;

// The first amount grows with quality: quality 4 gives 4 * 100 = 400. PetLayerMaterial may name
// one more material, of which a pet gives a single piece.
MaterialCounts PetMaterials(const Pet& pet) {
  MaterialCounts materials{{SpecialId_Pet_Exp, pet.GetQuality() * kPetExpPerFlair}};
  if (const auto id = PetLayerMaterial(pet)) materials[*id] = 1;
  return materials;
}

// The two special materials need both a high enough family and the exact quality, and they replace
// the stones. In family 2 a golden piece gives one golden material, while a dark-gold piece fails
// the second test and falls through to stones, as many as its quality number.
MaterialCounts ExclusiveMaterials(const ExclusiveItem& item) {
  const int family = item.ExclusiveConfig->Cycle;
  if (family >= kGoldenExclusiveFamily && item.Quality == kGoldenQuality) {
    return {{SpecialId_Exclusive_Golden, 1}};
  }
  if (family >= kDarkExclusiveFamily && item.Quality == kDarkGoldQuality) {
    return {{SpecialId_Exclusive_Dark, 1}};
  }
  return {{SpecialId_Exclusive_Stone, item.Quality}};
}

// Works out a single piece; Recovery multiplies the result. A tier outside the cases leaves the
// map empty.
MaterialCounts EquipMaterials(User& user, const Equip& equip) {
  const EquipConfig& row = *equip.EquipConfig;
  MaterialCounts materials;
  switch (EquipTier{row.Cycle}) {
    case EquipTier::Special:
      materials[SpecialId_Equip_Speical_Stone] = user.CalSpecailStone(equip);
      break;
    case EquipTier::Normal:
      materials[SpecialId_EquipRefineStone] = user.CalStone(equip);
      if (equip.Quality >= kOrangeQuality) materials[SpecailEquipRefreshId] = 1;
      break;
    case EquipTier::Red:
    case EquipTier::Golden:
    case EquipTier::DarkGold:
      if (row.RecoveryItemId > 0) materials[row.RecoveryItemId] = 1;
      break;
    case EquipTier::Hundun:
      // Returning here means that such a piece gives no refine stones; other qualities of this
      // tier do.
      if (equip.Quality == kHundunQuality) return {{SpecialId_Equip_Hundun, 1}};
      materials[SpecialId_EquipRefineStone] = user.CalStone(equip);
      break;
  }
  return materials;
}

}  // namespace

// One id may lie in several stacks, so amounts are added up. The id is compared without its type,
// hence the explicit test that keeps equipment out.
std::int64_t User::GetBagItemCount(int id) const {
  std::int64_t count = 0;
  for (const BoxItemPtr& entry : Bags) {
    if (entry->Item->ConfigId == id && entry->Item->Type != ItemType::Equip) {
      count = SaturatingAdd(count, entry->MagicNubmer.Data);
    }
  }
  return count;
}

std::int64_t User::GetMaterialCount(int id) const {
  return CountInCells(*this, ItemType::Material, id);
}

// Entries without a cell count as used too, so the result can be negative: 52 entries in a tab of
// 50 give -2.
int User::GetBagIdleCount(int index) const {
  const auto used = std::ranges::count(Bags, index, &BoxItem::GetBagType);
  return idle::Bag::Capacity(index) - static_cast<int>(used);
}

bool User::RemoveBagItem(const BoxItemPtr& boxItem) { return bool{bag_->Discard(boxItem)}; }

std::int64_t User::GetItemMeterialCount(int configId) { return ItemMeterialData[configId].Data; }

void User::SaveItemMeterialCount(int configId, std::int64_t count) {
  std::int64_t& stock = ItemMeterialData[configId].Data;
  stock = SaturatingAdd(stock, count);
}

// Callers have to check the stock first: an amount of 0 or less, or above the stock, throws before
// the subtraction.
void User::UseItemMeterialCount(int configId, std::int64_t count) {
  if (count <= 0 || GetItemMeterialCount(configId) < count) throw std::range_error("数值错误");
  ItemMeterialData[configId].Data -= count;
}

// An unseen id starts at 1, and merely asking records that 1. SetPetCount builds on the same
// start, so its first call for a new id leaves 2.
int User::GetPetCount(int configId) { return PetCountData.try_emplace(configId, 1).first->second; }

void User::SetPetCount(int configId) { ++PetCountData.try_emplace(configId, 1).first.value(); }

int User::CalStone(const Equip& equip) {
  const int rise = StoneNumber + GetArtifactValue(ArtifactType::RefineStone);
  return Saturate<int>(std::int64_t{MathHelper::CalRefineStone(equip.Level, rise)} * equip.Quality);
}

// Up to level 10 the worth doubles with each level: level 3 is 1 << 3 = 8, level 10 is 1024. The
// lower bound of 0 matters because a negative shift count is undefined.
std::int64_t User::CalSpecailStone(const Equip& equip) const {
  if (equip.Level <= kLastDoublingLevel) return std::int64_t{1} << std::max(equip.Level, 0);
  return CompositeConfigCategory::Instance().GetTotalFee(equip.Level);
}

// The yield of one piece, whatever its Count. The concrete class decides first; the general item
// row is read when no cast succeeds. The gold is zeroed up front because several branches return
// without setting it.
MaterialCounts User::UnitRecovery(const Item& item, std::int64_t& recoveryGold) {
  recoveryGold = 0;
  if (const auto* pet = dynamic_cast<const Pet*>(&item)) return PetMaterials(*pet);
  if (const auto* exclusive = dynamic_cast<const ExclusiveItem*>(&item)) {
    return ExclusiveMaterials(*exclusive);
  }
  if (const auto* equip = dynamic_cast<const Equip*>(&item)) {
    recoveryGold = equip->EquipConfig->Price;
    return EquipMaterials(*this, *equip);
  }
  if (item.ItemConfig != nullptr && item.ItemConfig->RecoveryItemId > 0) {
    return {{item.ItemConfig->RecoveryItemId, item.ItemConfig->RecoveryCount}};
  }
  recoveryGold = item.Gold;
  return {};
}

MaterialCounts User::Recovery(const Item& item, std::int64_t& recoveryGold) {
  const std::int64_t units = item.IsStackable() ? item.Count : 1;
  MaterialCounts materials;
  AddMaterials(materials, UnitRecovery(item, recoveryGold), units);
  recoveryGold = SaturatingMultiply(recoveryGold, units);
  return materials;
}

// On return the list holds the kept items followed by the materials. The same materials are also
// the return value, so a caller must not add them again.
ItemList User::CheckRecovery(ItemList& items, std::int64_t& gold, int& recoveryCount) {
  gold = 0;
  MaterialCounts yield;
  ItemList kept;
  for (const ItemPtr& item : items) {
    if (!RecoveryNew.CheckRecovery(*item, RecoveryType::Drop)) {
      kept.push_back(item);
      continue;
    }
    std::int64_t itemGold = 0;
    // Recovery has already multiplied by the item's units, hence the factor 1.
    AddMaterials(yield, Recovery(*item, itemGold), 1);
    gold = SaturatingAdd(gold, itemGold);
  }
  // Has to come before the list is overwritten. It counts list elements, not units: 10 elements
  // with 7 kept give 3, even if one was a stack.
  recoveryCount = static_cast<int>(items.size() - kept.size());
  ItemList materials = BuildMaterials(yield);
  items = std::move(kept);
  Append(items, materials);
  return materials;
}

}  // namespace idle
