/*
 * Wraps an item that lies in no bag cell as an entry of one, and names slots so that the sets
 * share the normal slots' captions.
 */
#include "ui/shell/bag/Slots.h"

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
  // Taking 1 off before the remainder and adding it after keeps the last slot of a set from
  // becoming 0: with sets of ten, slot 30 gives 29 % 10 + 1 = 10.
  return SlotName(slot < kFirstGolden ? slot : (slot - 1) % kSetSize + 1);
}

}  // namespace idle
