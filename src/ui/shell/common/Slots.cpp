/*
 * Wraps a loose item as a single-piece entry, and finds the caption for a slot number.
 */
#include "ui/shell/common/Slots.h"

#include "items/BoxItem.h"
#include "profile/bag/Bag.h"

namespace idle {

BoxItemPtr EntryOutsideBag(ItemPtr item) {
  auto entry = std::make_shared<BoxItem>();
  entry->Item = std::move(item);
  entry->MagicNubmer.Data = 1;
  entry->BoxId = Bag::kNoCell;
  return entry;
}

std::string Slots::Caption(int slot) {
  if (slot <= kLastSpecial) return SlotName(slot);
  const bool inHigherSet = slot >= kFirstGolden && slot < kFirstHundun + kSetSize;
  // Each higher set starts again at slot 1: 21 gives 20 % 10 + 1 = 1, and 30 gives 29 % 10 + 1 =
  // 10.
  return inHigherSet ? SlotName((slot - 1) % kSetSize + 1) : "专属";
}

}  // namespace idle
