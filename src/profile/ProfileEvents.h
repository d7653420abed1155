#pragma once

#include "core/events/Event.h"

namespace idle {

// Notices on the player's bus, for the screens that display the player.

// The attribute totals have been computed anew.
struct AttributesRebuiltEvent : Event {};

// Entries of the bag were added, removed, moved, locked or changed in count. One operation raises
// it once, when the bag is in its final state.
struct BagChangedEvent : Event {};

}  // namespace idle
