/*
 * Works out whether a cost can be met and its gains stored, and then does the taking. Plan
 * reserves the named entries, checks the gold, reserves goods by kind and id, and tries the gains
 * on the cells that would be left. Reservations gather in taken_, so later steps see what earlier
 * ones claimed. TakeGoods writes the same remainders back and therefore depends on the Plan made
 * on this object.
 */
#include "profile/bag/Payment.h"

#include <algorithm>
#include <array>

#include "core/Numeric.h"
#include "items/BoxItem.h"
#include "items/Item.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"
#include "profile/bag/Materials.h"

namespace idle {
namespace {

// The stacks as they will be after the payment, to try the gains on.
class TrialStacks {
 public:
  void Add(const Item& item, std::int64_t count) {
    if (item.IsStackable()) stacks_.emplace_back(&item, count);
  }

  // The number of new cells that the item takes.
  std::int64_t Gain(const Item& item) {
    if (!item.IsStackable()) return std::max<std::int64_t>(item.Count, 1);
    for (auto& [held, count] : stacks_) {
      if (!Payment::StacksOnto(item, *held, count)) continue;
      // The whole count joins a stack that is not yet full, even past its maximum. With a MaxNum
      // of 100, a stack of 99 takes 50 more and stands at 149; the next gain then opens a new
      // cell.
      count = SaturatingAdd(count, item.Count);
      return 0;
    }
    Add(item, item.Count);
    return 1;
  }

 private:
  std::vector<std::pair<const Item*, std::int64_t>> stacks_;
};

}  // namespace

bool Payment::TakesCell(const Item& item) {
  if (!item.IsStackable()) return true;
  return item.Count > 0 && item.Type != ItemType::Buff && item.Type != ItemType::Artifact &&
         !IsKeptInStock(item.Type, item.ConfigId);
}

bool Payment::StacksOnto(const Item& item, const Item& held, std::int64_t count) {
  return held.ConfigId == item.ConfigId && held.Type == item.Type && count < held.MaxNum &&
         item.IsStackable();
}

BagResult Payment::Plan(const ItemList& gains) {
  // Named entries come first, so that goods taken by kind and id draw on what is left of them. As
  // taken_ is not cleared, a second Plan on the same object would count the first one's claims
  // again.
  if (const BagResult result = PlanEntries(); !result) return result;
  if (!GoldSuffices()) return {.Reason = Refusal::GoldShort};
  for (const Cost::Goods& goods : cost_.goods_) {
    if (!PlanGoods(goods)) {
      return {.Reason = Refusal::MaterialShort, .ItemId = goods.id, .Needed = goods.count};
    }
  }
  return gains.empty() ? BagResult{} : CheckRoom(gains);
}

void Payment::TakeGoods() const {
  for (const Cost::Goods& goods : cost_.goods_) {
    if (IsKeptInStock(goods.type, goods.id)) payer_.UseItemMeterialCount(goods.id, goods.count);
  }
  for (const BoxItemPtr& entry : payer_.Bags) entry->MagicNubmer.Data = Remaining(*entry);
  // Must follow the loop above, which brings used-up entries down to 0.
  std::erase_if(payer_.Bags, [](const BoxItemPtr& entry) { return entry->MagicNubmer.Data <= 0; });
}

void Payment::TakeGold() const { payer_.SubGold(cost_.gold_); }

bool Payment::GoldSuffices() const {
  const double gold = payer_.MagicGold.Data;
  // With 100 gold, a price of 100 passes but a fee of 100 is refused. A price of 0 passes whatever
  // the balance.
  return cost_.goldMustRemain_ ? gold > cost_.gold_ : cost_.gold_ == 0 || gold >= cost_.gold_;
}

BagResult Payment::PlanEntries() {
  for (const auto& [entry, count] : cost_.entries_) {
    if (!payer_.Bag().Contains(entry)) return {.Reason = Refusal::EntryGone};
    // An entry named twice is checked against what the first mention left: 6 and 6 from a stack of
    // 10 is refused.
    if (Remaining(*entry) < count) {
      return {.Reason = Refusal::MaterialShort, .ItemId = entry->Item->ConfigId, .Needed = count};
    }
    taken_[entry.get()] += count;
  }
  return {};
}

bool Payment::PlanGoods(const Cost::Goods& goods) {
  if (IsKeptInStock(goods.type, goods.id)) {
    return payer_.Bag().Count(goods.type, goods.id) >= goods.count;
  }
  std::int64_t owed = goods.count;
  for (const BoxItemPtr& entry : payer_.Bags) {
    if (!IsSpendable(*entry, goods.type, goods.id)) continue;
    // Owing 25 against entries of 10 and 20 takes 10 and then 15. The lower bound keeps an
    // overdrawn entry from adding to the debt.
    const std::int64_t share = std::clamp<std::int64_t>(Remaining(*entry), 0, owed);
    taken_[entry.get()] += share;
    owed -= share;
    if (owed == 0) return true;
  }
  return false;
}

BagResult Payment::CheckRoom(const ItemList& gains) const {
  std::array<std::int64_t, Bag::kTabCount> used{};
  TrialStacks stacks;
  for (const BoxItemPtr& entry : payer_.Bags) {
    const std::int64_t count = Remaining(*entry);
    // An entry that the payment empties frees its cell for the gains.
    if (count <= 0) continue;
    ++used.at(entry->GetBagType());
    stacks.Add(*entry->Item, count);
  }

  std::array<std::int64_t, Bag::kTabCount> needed{};
  for (const ItemPtr& item : gains) {
    if (!item || !TakesCell(*item)) continue;
    std::int64_t& cells = needed.at(BoxItem::TabOf(*item));
    cells = SaturatingAdd(cells, stacks.Gain(*item));
  }

  for (int tab = 0; tab < Bag::kTabCount; ++tab) {
    // A tab that gains nothing is not tested, so one that is already overfull cannot block an
    // unrelated payment.
    if (needed[tab] > 0 && needed[tab] > Bag::Capacity(tab) - used[tab]) {
      return {.Reason = Refusal::BagFull, .Tab = tab, .Needed = needed[tab]};
    }
  }
  return {};
}

std::int64_t Payment::Remaining(const BoxItem& entry) const {
  return entry.MagicNubmer.Data - ValueOr(taken_, &entry);
}

}  // namespace idle
