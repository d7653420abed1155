#include "playthrough/errands/Shopping.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/GameProcessor.h"
#include "playthrough/Session.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"

namespace idle {
namespace {

bool Press(Session& session, const std::string& path) {
  auto* control = session.Find<Control>(path);
  if (!control || !control->IsInteractable()) return false;
  const auto* toggle = dynamic_cast<const Toggle*>(control);
  if (!toggle || !toggle->IsOn()) session.Tap(*control);
  if (!toggle) session.Confirm();
  return true;
}

Offers AffordableLowestFirst(Offers offers) {
  std::erase_if(offers, [](const Offer& offer) { return !CanAfford(offer.price); });
  std::ranges::stable_sort(offers, {}, [](const Offer& offer) { return offer.level(); });
  return offers;
}

}  // namespace

Entrance Feature(std::string button) {
  return [button = std::move(button)](Session& session) { return session.OpenFeature(button); };
}

Entrance ForgeTab(std::vector<std::string> toggles) {
  return [toggles = std::move(toggles)](Session& session) {
    session.GoTo(Page::Forge);
    return TapThrough(session, toggles);
  };
}

Entrance ModeTile(std::string_view tile, std::string button) {
  const std::vector taps{fmt::format("scrollRect/{}/button", tile), std::move(button)};
  return [taps](Session& session) {
    session.GoTo(Page::Modes);
    return TapThrough(session, taps);
  };
}

bool TapThrough(Session& session, const std::vector<std::string>& taps) {
  return std::ranges::all_of(taps, [&](const std::string& path) { return Press(session, path); });
}

bool CanAfford(const Cost& price) { return static_cast<bool>(Player().Bag().Check(price)); }

void Shop(Session& session, const Entrance& enter, const std::function<Offers()>& list,
          int mostPasses) {
  bool isOpen = false;
  bool bought = true;
  for (int pass = 0; pass < mostPasses && std::exchange(bought, false); ++pass) {
    for (const Offer& offer : AffordableLowestFirst(list())) {
      if (!CanAfford(offer.price)) continue;
      if (!isOpen && !enter(session)) return;
      const auto before = offer.level();
      // A path that breaks off may leave another dialog on top.
      isOpen = TapThrough(session, offer.taps);
      if (offer.level() <= before) continue;
      session.Used(offer.operation);
      bought = true;
    }
  }
}

}  // namespace idle
