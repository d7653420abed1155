#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "playthrough/errands/Errands.h"
#include "profile/bag/Cost.h"

namespace idle {

// The next level of something, as a screen sells it.
struct Offer {
  std::string_view operation;
  // What a purchase raises. Of two offers, the one with the lower level is bought first.
  std::function<std::int64_t()> level;
  Cost price;
  // From the open screen to the purchase and back: toggles to switch on and buttons to tap.
  // Questions on the way are answered with yes.
  std::vector<std::string> taps;
};
using Offers = std::vector<Offer>;

// Opens a screen. False while the game does not offer it.
using Entrance = std::function<bool(PlayHour&)>;
Entrance Feature(std::string button);
Entrance ForgeTab(std::vector<std::string> toggles);
Entrance ModeTile(std::string_view tile, std::string button);

// Follows a path of taps, as in an offer. False at the first that is not on show.
bool TapThrough(PlayHour& hour, const std::vector<std::string>& taps);

bool CanAfford(const Cost& price);

// Buys each affordable offer once and then lists them anew, so that a shared material is spread
// evenly. The screen is opened only if there is something to buy.
inline constexpr int kPatience = 40;
void Shop(PlayHour& hour, const Entrance& enter, const std::function<Offers()>& list,
          int mostPasses = kPatience);

}  // namespace idle
