#pragma once

#include <string>

#include "core/enums/ItemEnums.h"
#include "items/ItemFwd.h"

namespace idle {

// An entry for showing an item that lies in no cell: a worn piece, or a gift on offer.
BoxItemPtr EntryOutsideBag(ItemPtr item);

// What the screens tell from the number of a slot or part.
namespace Slots {

// In place of a slot, for an item that the player does not own yet.
inline constexpr int kPreview = -2;
inline constexpr int kSetSize = 10;
inline constexpr int kLastSpecial = static_cast<int>(SlotType::魔石);
inline constexpr int kFirstGolden = 21;
inline constexpr int kFirstDarkGold = 31;
inline constexpr int kFirstHundun = 41;

// The parts between the normal and the golden set have no grades and belong to no set.
constexpr bool IsUngraded(int part) { return part > kSetSize && part < kFirstGolden; }
constexpr bool IsNeverNew(int part) { return IsUngraded(part) && IsUngraded(part + 1); }

// The higher sets repeat the captions of the normal set; exclusive slots share one.
std::string Caption(int slot);

}  // namespace Slots
}  // namespace idle
