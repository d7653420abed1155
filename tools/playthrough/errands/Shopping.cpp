/*
 * Buys upgrades through the game's own screens by tapping paths of controls. A caller hands Shop a
 * way in, such as those built here, and a function that lists offers. Each pass sorts what can be
 * paid for, taps through it and judges success by the level. Passes go on while the last one
 * bought something, up to the caller's limit.
 */
#include "playthrough/errands/Shopping.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/GameProcessor.h"
#include "playthrough/PlayHour.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"

namespace idle {
namespace {

bool Press(PlayHour& hour, const std::string& path) {
  auto* control = hour.Find<Control>(path);
  if (!control || !control->IsInteractable()) return false;
  const auto* toggle = dynamic_cast<const Toggle*>(control);
  // A toggle already on is left alone and still counts as pressed, since another tap might switch
  // it off.
  if (!toggle || !toggle->IsOn()) hour.Tap(*control);
  if (!toggle) hour.Confirm();
  return true;
}

Offers AffordableLowestFirst(Offers offers) {
  std::erase_if(offers, [](const Offer& offer) { return !CanAfford(offer.price); });
  std::ranges::stable_sort(offers, {}, [](const Offer& offer) { return offer.level(); });
  return offers;
}

}  // namespace

Entrance Feature(std::string button) {
  return [button = std::move(button)](PlayHour& hour) { return hour.OpenFeature(button); };
}

Entrance ForgeTab(std::vector<std::string> toggles) {
  return [toggles = std::move(toggles)](PlayHour& hour) {
    hour.GoTo(Page::Forge);
    return TapThrough(hour, toggles);
  };
}

Entrance ModeTile(std::string_view tile, std::string button) {
  const std::vector taps{fmt::format("scrollRect/{}/button", tile), std::move(button)};
  return [taps](PlayHour& hour) {
    hour.GoTo(Page::Modes);
    return TapThrough(hour, taps);
  };
}

bool TapThrough(PlayHour& hour, const std::vector<std::string>& taps) {
  return std::ranges::all_of(taps, [&](const std::string& path) { return Press(hour, path); });
}

bool CanAfford(const Cost& price) { return static_cast<bool>(Player().Bag().Check(price)); }

void Shop(PlayHour& hour, const Entrance& enter, const std::function<Offers()>& list,
          int mostPasses) {
  bool isOpen = false;
  bool bought = true;
  for (int pass = 0; pass < mostPasses && std::exchange(bought, false); ++pass) {
    for (const Offer& offer : AffordableLowestFirst(list())) {
      // The list was filtered before the first purchase of this pass, which may have spent what
      // this offer needs.
      if (!CanAfford(offer.price)) continue;
      if (!isOpen && !enter(hour)) return;
      const auto before = offer.level();
      // A path that breaks off may leave another dialog on top.
      isOpen = TapThrough(hour, offer.taps);
      // Taps that raise nothing are no purchase; a pass of only those leaves bought false and ends
      // the loop.
      if (offer.level() <= before) continue;
      hour.Used(offer.operation);
      bought = true;
    }
  }
}

}  // namespace idle
