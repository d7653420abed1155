#include "items/SetViews.h"

#include "config/tables/ExclusiveTables.h"

namespace idle {

ExclusiveSuit::ExclusiveSuit(int cycle)
    : SuitConfig(&ExclusiveSuitConfigCategory::Instance().Get(cycle)) {}

}  // namespace idle
