#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "config/ConfigHelper.h"
#include "profile/User.h"

// Small rules about goods that the player and the bag's operations share.
namespace idle {

// Whether the item is counted in the player's stock instead of lying in a cell.
bool IsKeptInStock(ItemType type, int id);
// Whether paying by kind and id may take from the entry.
bool IsSpendable(const BoxItem& entry, ItemType type, int id);
std::int64_t CountInCells(const User& user, ItemType type, int id);

// Adds `times` the counts to the total.
void AddMaterials(MaterialCounts& total, const MaterialCounts& counts, std::int64_t times);
// One item for each count above 0.
ItemList BuildMaterials(const MaterialCounts& counts);

// More than any tab holds.
inline constexpr std::int64_t kTooManyPieces = std::ranges::max(ConfigHelper::BagCount) + 1;
// Items to be paid for. Pieces stop at kTooManyPieces, which the bag refuses like any more.
ItemList BuildGains(ItemType type, int id, int qualityRate, std::int64_t number);

// Whether the item is an exclusive one of that quality that may be given up: neither locked nor
// upgraded.
bool IsSpareExclusive(const Item& item, int quality);

// What one level of an ordinary exclusive item costs besides the item that it eats.
inline constexpr std::int64_t kStonesPerExclusiveLevel = 50;
inline constexpr std::int64_t kHeartsPerExclusiveLevel = 5;

// The material that raises the pet's layer. The poorer pets have none.
std::optional<int> PetLayerMaterial(const Pet& pet);

}  // namespace idle
