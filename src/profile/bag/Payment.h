#pragma once

#include <cstdint>
#include <unordered_map>

#include "profile/ProfileFwd.h"
#include "profile/bag/Cost.h"

namespace idle {

// The bag's working for one payment: which entries give how much, and whether the gains then fit.
// Nothing changes until TakeGoods.
class Payment {
 public:
  Payment(User& payer, const Cost& cost) : payer_(payer), cost_(cost) {}

  BagResult Plan(const ItemList& gains);
  // Both only after a Plan that was not refused.
  void TakeGoods() const;
  void TakeGold() const;

  // Whether gaining the item puts it into a cell.
  static bool TakesCell(const Item& item);
  // Whether the item joins a stack of `count` times `held`.
  static bool StacksOnto(const Item& item, const Item& held, std::int64_t count);

 private:
  bool GoldSuffices() const;
  BagResult PlanEntries();
  bool PlanGoods(const Cost::Goods& goods);
  BagResult CheckRoom(const ItemList& gains) const;
  std::int64_t Remaining(const BoxItem& entry) const;

  User& payer_;
  const Cost& cost_;
  std::unordered_map<const BoxItem*, std::int64_t> taken_;
};

}  // namespace idle
