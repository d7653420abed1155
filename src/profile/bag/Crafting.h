#pragma once

#include <cstdint>
#include <vector>

#include "profile/ProfileFwd.h"
#include "profile/bag/Cost.h"

namespace idle {

struct CompositeConfig;
struct ExchangeConfig;

// The recipes and exchanges of the forge.
namespace Crafting {

// Crafts `number` times; a recipe that takes equipment crafts once, from as many unlocked pieces
// as it names.
BagResult Composite(User& user, const CompositeConfig& recipe, std::int64_t number);

// The entries that an exchange may take, oldest first: orange exclusive items that are neither
// locked nor upgraded.
std::vector<BoxItemPtr> ExchangeableEntries(const User& user);
// Trades the first of them and the row's material for the row's product.
BagResult Exchange(User& user, const ExchangeConfig& offer);

}  // namespace Crafting
}  // namespace idle
