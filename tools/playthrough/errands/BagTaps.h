#pragma once

#include <functional>
#include <vector>

#include "items/ItemFwd.h"

namespace idle {

class Hands;

// The role whose equipment and skills the scripted player uses.
inline constexpr int kWarrior = 1;

// The bag's entries that pass a test, oldest first.
std::vector<BoxItemPtr> EntriesWhere(const std::function<bool(const Item&)>& test);

// Taps the entry's cell, which opens its dialog. False for an entry that has no cell.
bool OpenEntry(Hands& hands, const BoxItemPtr& entry);

}  // namespace idle
