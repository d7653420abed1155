#pragma once

#include "core/enums/ProgressEnums.h"
#include "items/ItemFwd.h"

namespace idle {

class User;

// What one claim of the reward panel is worth.
struct AdReward {
  // `rate` multiplies the base amounts, and `real` adds the bonus of a full claim. A kind that
  // has no reward is worth nothing.
  static AdReward Of(User& user, ADTypeEnum type, int rate, bool real);

  double Exp = 0;
  double Gold = 0;
  ItemList Items;
};

}  // namespace idle
