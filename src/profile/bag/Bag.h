#pragma once

#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "items/ItemFwd.h"
#include "profile/ProfileFwd.h"
#include "profile/bag/Cost.h"

namespace idle {

struct HeroBagUpdateEvent;

// The one way in which goods reach and leave the player (`Player().Bag()`).
//
//   if (const auto paid = Player().Bag().Pay(Cost().Material(stoneId, fee)); !paid) {
//     return Toast(paid.Text(), ToastTypeEnum::Failure);
//   }
//
// Gained cards, fashion pieces and card stones go to the stock, artifacts raise their level, buffs
// vanish; the rest stacks onto an entry that is not full or takes a cell. Equipment, exclusive
// items and pets always take one cell a piece. Every change ends in one BagChangedEvent on the
// player's bus. Using, wearing, crafting and recycling are in the headers beside this one.
class Bag : public Tracked {
 public:
  static constexpr int kTabCount = 5;
  // The BoxId of an entry for which its tab has no cell left. It is owned all the same.
  static constexpr int kNoCell = -1;

  // From now on HeroBagUpdateEvent on the owner's bus means Receive.
  explicit Bag(User& owner);

  // Paying.

  // Takes the cost and gives the gains, or, if anything is short or a gain has no room, does
  // nothing. Cells that the payment empties count as room.
  BagResult Pay(const Cost& cost, const ItemList& gains = {});
  // What Pay would answer.
  BagResult Check(const Cost& cost, const ItemList& gains = {}) const;
  // Takes the cost and gives the gains as loot, as Receive does. Refused only when the cost is.
  // The result's Received leaves out what was lost.
  BagResult PayAsLoot(const Cost& cost, const ItemList& gains);

  // Gaining without paying.

  // Loot: what finds no room is lost, and a toast says which tab is full. Gives back what it kept.
  ItemList Receive(const ItemList& items);
  // The gains of time away: what finds no room waits without a cell.
  void ReceiveBeyondCapacity(const ItemList& items);

  // Looking.

  bool Contains(const BoxItemPtr& entry) const;
  // How many of the item a Cost can take.
  std::int64_t Count(ItemType type, int id) const;
  // One element for each cell of the tab; null where the cell is empty.
  std::vector<BoxItemPtr> Cells(int tab) const;
  // The first empty cell of the tab, or kNoCell.
  int GetNextBoxId(int tab) const;
  static int Capacity(int tab);

  // Arranging.

  // Numbers the cells of every tab anew, in sorting order and without gaps.
  void Sort();
  BagResult SetLock(const BoxItemPtr& entry, bool locked);
  BagResult Discard(const BoxItemPtr& entry);

 private:
  enum class Overflow { Lose, Keep };

  BagResult Settle(const Cost& cost, const ItemList& gains, Overflow overflow);
  void OnHeroBagUpdateEvent(const HeroBagUpdateEvent& event);
  // Gives back what it kept.
  ItemList Store(const ItemList& items, Overflow overflow);
  bool Stack(const Item& item);
  void AssignCells();
  void AnnounceChange();

  User& owner_;
};

}  // namespace idle
