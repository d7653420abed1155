#pragma once

#include "items/ItemFwd.h"

namespace idle {

// The occasions on which limited drops are rolled.
enum class DropLimitType : int {
  Normal = 0,
  JieRi = 1,
  AnDian = 2,
  Map = 98,
  HeroPhatom = 99,
  Defend = 100,
  Pill = 101,
};

// Rare drops, each with a pity counter in the save, limited to a range of maps and of dates.
namespace DropLimitHelper {

inline constexpr int kNoLimit = 9'999'999;

// Rolls every live row of a `DropLimitType`. `rateRise` is the hero's drop multiplier, `modelRise`
// the monster's, `countRise` the pity points that the kill is worth and `dropFinal` the hero's
// final drop factor. `limit` plays no part in the roll.
ItemList Build(int type, int mapId, double rateRise, double modelRise, int limit, double countRise,
               double dropFinal = 1);
// The festive drop: the festival's own during its dates and on Sundays, else the everyday one.
ItemList BuildJieRi(double modelRise);

}  // namespace DropLimitHelper
}  // namespace idle
