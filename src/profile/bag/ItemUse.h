#pragma once

#include <cstdint>

#include "profile/ProfileFwd.h"
#include "profile/bag/Cost.h"

// Using up the items of one bag entry. The battle-log lines are sent from here.
namespace idle::ItemUse {

// As a quantity: the whole entry, but no more copy tickets than the player can hold.
inline constexpr std::int64_t kAll = -1;

// Opens packs, reads books, cashes tickets and stones. A quantity of 0 is the whole entry.
BagResult Use(User& user, BoxItemPtr entry, std::int64_t quantity);
// Trades `packs` selectable packs for that many times the chosen item.
BagResult SelectGift(User& user, const BoxItemPtr& entry, const Item& chosen, std::int64_t packs);
BagResult LearnSkill(User& user, BoxItemPtr book);

}  // namespace idle::ItemUse
