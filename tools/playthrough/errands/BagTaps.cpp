/*
 * Finds bag entries and opens them by tapping. EntriesWhere returns a list of its own, so a caller
 * can loop over it while the bag changes; OpenEntry therefore checks first that the entry is still
 * there.
 */
#include "playthrough/errands/BagTaps.h"

#include <fmt/format.h>

#include "game/GameProcessor.h"
#include "items/BoxItem.h"
#include "playthrough/Hands.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"

namespace idle {

std::vector<BoxItemPtr> EntriesWhere(const std::function<bool(const Item&)>& test) {
  std::vector<BoxItemPtr> entries;
  for (const BoxItemPtr& entry : Player().Bags) {
    if (test(*entry->Item)) entries.push_back(entry);
  }
  return entries;
}

bool OpenEntry(Hands& hands, const BoxItemPtr& entry) {
  if (entry->BoxId == Bag::kNoCell || !Player().Bag().Contains(entry)) return false;
  hands.CloseDialogs();
  // The page is changed only when the bag's tabs are not already showing.
  if (!hands.Find("Toggle_Bag_List")) hands.GoTo(Page::Bag);
  const int tab = entry->GetBagType();
  hands.SetToggle(fmt::format("Toggle_Bag_List/{}", tab), true);
  hands.Tap(fmt::format("Bag_List/{}/items/{}/button", tab, entry->BoxId));
  return true;
}

}  // namespace idle
