#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/enums/ItemEnums.h"
#include "items/ItemFwd.h"

namespace idle {

// Everything that one operation takes from the player:
//   Cost().Gold(price).Material(stoneId, 20).Entry(eaten)
// The same item named twice adds up. A count of 0 is free; a negative one throws.
class Cost {
 public:
  Cost& Gold(double amount);
  // A fixed fee, which is paid only by a player who has strictly more gold than that.
  Cost& Fee(double amount);
  // Items by kind and id, from the oldest entries first, or from the stock if they are kept there.
  // Locked equipment, exclusive items and pets are passed over.
  Cost& Items(ItemType type, int id, std::int64_t count);
  Cost& Material(int id, std::int64_t count) { return Items(ItemType::Material, id, count); }
  // From the stock of cards, fashion pieces and card stones.
  Cost& Stock(int id, std::int64_t count) { return Items(ItemType::Card, id, count); }
  // One particular entry: all of it, or so many of its stack.
  Cost& Entry(BoxItemPtr entry);
  Cost& Entry(BoxItemPtr entry, std::int64_t count);

 private:
  friend class Payment;

  struct Goods {
    ItemType type;
    int id;
    std::int64_t count;
  };

  double gold_ = 0;
  bool goldMustRemain_ = false;
  std::vector<Goods> goods_;
  std::vector<std::pair<BoxItemPtr, std::int64_t>> entries_;
};

enum class Refusal {
  None,
  GoldShort,
  MaterialShort,  // ItemId names it, Needed is the amount asked for.
  BagFull,        // Tab names it, Needed is the number of free cells it takes.
  EntryGone,      // The entry left the bag, or the item its slot, while a screen still showed it.
  WrongItem,      // The operation does not apply to this item.
  TicketsFull,
  LevelAtCap,
  PetsFull,
  SkillKnown,
  SkillUnknown,
};

// The outcome of an operation on goods. A refused operation has changed nothing.
struct [[nodiscard]] BagResult {
  explicit operator bool() const { return Reason == Refusal::None; }
  // The usual words for the refusal, for a screen that has none of its own.
  std::string Text() const;

  Refusal Reason = Refusal::None;
  int ItemId = 0;
  int Tab = 0;
  std::int64_t Needed = 0;
  // What a payment's gains really put in the bag: all of them, but for loot that found no room.
  ItemList Received;
};

}  // namespace idle
