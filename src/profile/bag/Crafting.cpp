/*
 * Trades ingredients for a product, either by recipe or by giving up an exclusive item. Composite
 * and Exchange turn a config row into a Cost and hand it to Buy, which checks the cost, rolls the
 * product and settles both in a single payment.
 */
#include "profile/bag/Crafting.h"

#include <algorithm>

#include "config/tables/goods/CraftTables.h"
#include "core/Numeric.h"
#include "items/BoxItem.h"
#include "items/EquipTier.h"
#include "items/Item.h"
#include "items/ItemHelper.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"
#include "profile/bag/Materials.h"

namespace idle::Crafting {
namespace {

constexpr int kExchangeQualityRate = 5;

bool TakesEquipment(const CompositeConfig& recipe) {
  return std::ranges::count(recipe.ItemTypeList, static_cast<int>(ItemType::Equip)) > 0;
}

Cost Ingredients(const CompositeConfig& recipe, std::int64_t number) {
  Cost cost;
  for (std::size_t i = 0; i < recipe.ItemTypeList.size(); ++i) {
    // The three lists run in parallel, and at() throws if the ids or counts are shorter than the
    // kinds. A recipe naming 3 of an item, crafted 4 times, asks for 12.
    cost.Items(ItemType{recipe.ItemTypeList[i]}, recipe.ItemIdList.at(i),
               SaturatingMultiply(recipe.ItemCountList.at(i), number));
  }
  return cost;
}

// The product is rolled only for a player who can pay, as a roll may use up saved luck.
BagResult Buy(User& user, const Cost& cost, ItemType type, int id, int qualityRate,
              std::int64_t number) {
  if (const auto affordable = user.Bag().Check(cost); !affordable) return affordable;
  const ItemList product = BuildGains(type, id, qualityRate, number);
  // Without this the player would pay and get nothing.
  if (product.empty()) return {.Reason = Refusal::WrongItem};
  return user.Bag().Pay(cost, product);
}

}  // namespace

BagResult Composite(User& user, const CompositeConfig& recipe, std::int64_t number) {
  // Zero would make the ingredients free, and a negative number would make Cost throw.
  if (number < 1) return {.Reason = Refusal::MaterialShort};
  if (TakesEquipment(recipe)) number = 1;
  return Buy(user, Ingredients(recipe, number), ItemType{recipe.TargetType}, recipe.TargetId, 1,
             number);
}

std::vector<BoxItemPtr> ExchangeableEntries(const User& user) {
  std::vector<BoxItemPtr> entries;
  std::ranges::copy_if(user.Bags, std::back_inserter(entries), [](const BoxItemPtr& entry) {
    return IsSpareExclusive(*entry->Item, kOrangeQuality);
  });
  return entries;
}

BagResult Exchange(User& user, const ExchangeConfig& offer) {
  const std::vector<BoxItemPtr> entries = ExchangeableEntries(user);
  if (entries.empty()) return {.Reason = Refusal::MaterialShort, .Needed = 1};
  // The front entry is given up whole, so the list's order decides which item is lost.
  return Buy(user, Cost().Entry(entries.front()).Material(offer.ItemId, offer.ItemCount),
             ItemType{offer.TargetType}, offer.TargetId, kExchangeQualityRate, 1);
}

}  // namespace idle::Crafting
