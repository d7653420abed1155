/*
 * Moves goods into and out of the player's bag, with the entries themselves held by the owner's
 * Bags list. A payment is planned in full before anything changes; then its goods are taken, the
 * gains are stored, cells are assigned and gold is taken. Loot skips the planning of room and is
 * dropped where a tab is full. Storing leaves new entries without a cell, so AssignCells has to
 * follow it, and the change is announced last, when listeners can see the finished state.
 */
#include "profile/bag/Bag.h"

#include <algorithm>
#include <array>
#include <utility>

#include "config/ConfigHelper.h"
#include "core/Numeric.h"
#include "core/events/PlayerEvents.h"
#include "game/GameProcessor.h"
#include "items/BoxItem.h"
#include "items/Item.h"
#include "items/ItemHelper.h"
#include "profile/ProfileEvents.h"
#include "profile/User.h"
#include "profile/bag/Materials.h"
#include "profile/bag/Payment.h"

namespace idle {
namespace {

// Handles goods for which Payment::TakesCell is false. A count of 0 or less is ignored, because
// both calls below would add it to what the player has. Anything that is neither an artifact nor
// stock leaves no trace.
void CreditWithoutCell(User& user, const Item& item) {
  if (item.Count <= 0) return;
  if (item.Type == ItemType::Artifact) {
    user.SaveArtifactLevel(item.ConfigId, Saturate<int>(item.Count));
  } else if (IsKeptInStock(item.Type, item.ConfigId)) {
    user.SaveItemMeterialCount(item.ConfigId, item.Count);
  }
}

// A piece that does not stack counts as 1 whatever its Count says. The cell stays open until
// AssignCells runs.
BoxItemPtr MakeEntry(const ItemPtr& item) {
  auto entry = std::make_shared<BoxItem>();
  entry->Item = item;
  entry->MagicNubmer.Data = item->IsStackable() ? item->Count : 1;
  entry->BoxId = Bag::kNoCell;
  return entry;
}

// Which cells of one tab are taken.
class Grid {
 public:
  explicit Grid(int tab) : taken_(Bag::Capacity(tab)) {}

  // Refuses a cell outside the tab as well as a taken one. That covers kNoCell, a number beyond
  // the tab's capacity, and the second of two entries that claim the same cell.
  bool Take(int cell) {
    if (cell < 0 || cell >= std::ssize(taken_) || taken_[cell]) return false;
    taken_[cell] = true;
    return true;
  }

  // Cells are not given back within a grid, so the search can go on from where it last stopped
  // instead of starting at 0.
  int TakeFirstFree() {
    for (; firstUntried_ < std::ssize(taken_); ++firstUntried_) {
      if (Take(firstUntried_)) return firstUntried_;
    }
    return Bag::kNoCell;
  }

 private:
  std::vector<bool> taken_;
  int firstUntried_ = 0;
};

std::vector<Grid> EmptyGrids() {
  std::vector<Grid> grids;
  grids.reserve(Bag::kTabCount);
  for (int tab = 0; tab < Bag::kTabCount; ++tab) grids.emplace_back(tab);
  return grids;
}

}  // namespace

Bag::Bag(User& owner) : owner_(owner) {
  owner_.EventCenter.AddListener(this, &Bag::OnHeroBagUpdateEvent);
}

BagResult Bag::Pay(const Cost& cost, const ItemList& gains) {
  // Keep loses nothing here: Settle has already refused if a gain had no room.
  return Settle(cost, gains, Overflow::Keep);
}

BagResult Bag::Check(const Cost& cost, const ItemList& gains) const {
  return Payment(owner_, cost).Plan(gains);
}

BagResult Bag::PayAsLoot(const Cost& cost, const ItemList& gains) {
  return Settle(cost, gains, Overflow::Lose);
}

ItemList Bag::Receive(const ItemList& items) {
  // An empty list returns before the announcement, so listeners hear nothing.
  if (items.empty()) return {};
  ItemList kept = Store(ItemHelper::SeparatePieces(items), Overflow::Lose);
  AssignCells();
  AnnounceChange();
  return kept;
}

void Bag::ReceiveBeyondCapacity(const ItemList& items) {
  Store(ItemHelper::SeparatePieces(items), Overflow::Keep);
  AssignCells();
  AnnounceChange();
}

bool Bag::Contains(const BoxItemPtr& entry) const {
  return std::ranges::find(owner_.Bags, entry) != owner_.Bags.end();
}

std::int64_t Bag::Count(ItemType type, int id) const {
  return IsKeptInStock(type, id) ? ValueOr(owner_.ItemMeterialData, id).Data
                                 : CountInCells(owner_, type, id);
}

std::vector<BoxItemPtr> Bag::Cells(int tab) const {
  std::vector<BoxItemPtr> cells(Capacity(tab));
  for (const BoxItemPtr& entry : owner_.Bags) {
    const int cell = entry->BoxId;
    // Entries without a cell are left out, and if two claim one cell, the first in the list is
    // shown.
    if (entry->GetBagType() == tab && cell >= 0 && cell < std::ssize(cells) && !cells[cell]) {
      cells[cell] = entry;
    }
  }
  return cells;
}

int Bag::GetNextBoxId(int tab) const {
  const std::vector<BoxItemPtr> cells = Cells(tab);
  const auto free = std::ranges::find(cells, BoxItemPtr{});
  return free == cells.end() ? kNoCell : static_cast<int>(free - cells.begin());
}

int Bag::Capacity(int tab) { return ConfigHelper::BagCount.at(tab); }

void Bag::Sort() {
  // Sorts a copy, so the order of the owner's list stays and only cell numbers change. Equal
  // entries keep their relative order. If a tab holds more than it has cells, the last in sorting
  // order end up with kNoCell.
  std::vector<BoxItemPtr> sorted = owner_.Bags;
  std::ranges::stable_sort(sorted, {}, &BoxItem::GetBagSort);
  std::vector<Grid> grids = EmptyGrids();
  for (const BoxItemPtr& entry : sorted) {
    entry->BoxId = grids.at(entry->GetBagType()).TakeFirstFree();
  }
  AnnounceChange();
}

BagResult Bag::SetLock(const BoxItemPtr& entry, bool locked) {
  // A caller may hold an entry that has since left the bag, so membership is checked before the
  // item is touched.
  if (!Contains(entry)) return {.Reason = Refusal::EntryGone};
  entry->Item->IsLock = locked;
  AnnounceChange();
  return {};
}

BagResult Bag::Discard(const BoxItemPtr& entry) { return Pay(Cost().Entry(entry)); }

// Gains that must all fit are planned with the cost; loot is only stored.
BagResult Bag::Settle(const Cost& cost, const ItemList& gains, Overflow overflow) {
  Payment payment(owner_, cost);
  // For loot the plan gets no gains, so that only the cost can cause a refusal.
  BagResult result = payment.Plan(overflow == Overflow::Keep ? gains : ItemList{});
  if (!result) return result;
  const ItemList items = ItemHelper::SeparatePieces(gains);
  // Goods go before the gains are stored, so that cells emptied by the payment are free for them.
  payment.TakeGoods();
  result.Received = Store(items, overflow);
  AssignCells();
  payment.TakeGold();
  AnnounceChange();
  return result;
}

void Bag::OnHeroBagUpdateEvent(const HeroBagUpdateEvent& event) {
  ItemList kept = Receive(event.ItemList);
  if (event.Kept) *event.Kept = std::move(kept);
}

ItemList Bag::Store(const ItemList& items, Overflow overflow) {
  // Entries that wait without a cell count too, so a tab beyond its capacity takes no loot until
  // it has shrunk below it.
  std::array<int, kTabCount> used{};
  for (const BoxItemPtr& entry : owner_.Bags) ++used.at(entry->GetBagType());

  ItemList kept;
  std::array<bool, kTabCount> overflowed{};
  for (const ItemPtr& item : items) {
    if (!Payment::TakesCell(*item)) {
      CreditWithoutCell(owner_, *item);
      kept.push_back(item);
      continue;
    }
    // Tried before the room is checked, since a full tab can still take more onto an existing
    // stack.
    if (Stack(*item)) {
      kept.push_back(item);
      continue;
    }
    const int tab = BoxItem::TabOf(*item);
    // With 49 of 50 cells used, the first of two swords is stored and the second is lost. The loop
    // goes on, as later items may stack or belong to another tab.
    if (overflow == Overflow::Lose && used.at(tab) >= Capacity(tab)) {
      overflowed[tab] = true;
      continue;
    }
    ++used.at(tab);
    owner_.Bags.push_back(MakeEntry(item));
    kept.push_back(item);
  }

  // Flags instead of a toast per item: ten lost pieces of one tab give one message.
  for (int tab = 0; tab < kTabCount; ++tab) {
    if (!overflowed[tab]) continue;
    Toast(BagResult{.Reason = Refusal::BagFull, .Tab = tab}.Text(), ToastTypeEnum::Failure);
  }
  return kept;
}

// A stack is never split, so it may end above its item's MaxNum.
bool Bag::Stack(const Item& item) {
  if (!item.IsStackable()) return false;
  const auto stack = std::ranges::find_if(owner_.Bags, [&item](const BoxItemPtr& entry) {
    return Payment::StacksOnto(item, *entry->Item, entry->MagicNubmer.Data);
  });
  if (stack == owner_.Bags.end()) return false;
  (*stack)->AddStack(item.Count);
  return true;
}

// Entries keep their cells; those without one take the first free ones, oldest first.
void Bag::AssignCells() {
  std::vector<Grid> grids = EmptyGrids();
  std::vector<BoxItem*> waiting;
  // Two passes are needed: handing out cells at once could give a waiting entry a cell that a
  // later entry already holds. Entries that still find none are tried again on the next call.
  for (const BoxItemPtr& entry : owner_.Bags) {
    if (!grids.at(entry->GetBagType()).Take(entry->BoxId)) waiting.push_back(entry.get());
  }
  for (BoxItem* entry : waiting) entry->BoxId = grids.at(entry->GetBagType()).TakeFirstFree();
}

void Bag::AnnounceChange() { owner_.EventCenter.Raise(BagChangedEvent{}); }

}  // namespace idle
