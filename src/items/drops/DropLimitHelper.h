#pragma once

#include "items/ItemFwd.h"

// Rare drops, each with a pity counter in the save, limited to a range of maps and of dates.
namespace idle::DropLimitHelper {

// Rolls every live row of a `DropLimitType`. `rateRise` is the hero's drop multiplier, `modelRise`
// the monster's, `countRise` the pity points that the kill is worth and `dropFinal` the hero's
// final drop factor. `limit` plays no part in the roll.
ItemList Build(int type, int mapId, double rateRise, double modelRise, int limit, double countRise,
               double dropFinal = 1);
// The festive drop: the festival's own during its dates and on Sundays, else the everyday one.
ItemList BuildJieRi(double modelRise);

}  // namespace idle::DropLimitHelper
