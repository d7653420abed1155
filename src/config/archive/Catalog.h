#pragma once

#include <memory>
#include <vector>

#include "config/archive/RowStore.h"

namespace idle {

// An empty store for every table of the game, in the order in which the tables are loaded.
std::vector<std::unique_ptr<RowStore>> MakeAllRowStores();

}  // namespace idle
