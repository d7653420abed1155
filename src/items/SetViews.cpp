/*
 * Looks up a suit's config row and keeps a pointer to it.
 */
#include "items/SetViews.h"

#include "config/tables/goods/ExclusiveTables.h"

namespace idle {

ExclusiveSuit::ExclusiveSuit(int cycle)
    : SuitConfig(&ExclusiveSuitConfigCategory::Instance().Get(cycle)) {}

}  // namespace idle
