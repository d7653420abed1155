#pragma once

#include <cstdint>

#include "core/Records.h"
#include "items/ItemFwd.h"

namespace idle {

// One cell of the bag: an item, how many of it, and where it lies in its tab.
class BoxItem {
 public:
  // Tabs 0 to 2 hold the equipment of the three roles.
  static constexpr int kExclusiveTab = 3;
  static constexpr int kMaterialTab = 4;

  void AddStack(std::int64_t quantity);
  // Takes away |quantity|, down to 0 at the least.
  void RemoveStack(std::int64_t quantity);
  bool IsFull() const;

  // The tab that the item belongs in, and its sort key there.
  int GetBagType() const;
  int GetBagSort() const;
  static int TabOf(const idle::Item& item);

  void Members(auto& visit) {
    visit("Item", Item);
    visit("MagicNubmer", MagicNubmer);
    visit("BoxId", BoxId);
  }
  // Refuses a saved cell that holds nothing.
  void AfterRead() const;

  ItemPtr Item;
  MagicData MagicNubmer;
  int BoxId = 0;
};

}  // namespace idle
