/*
 * Ties a redraw to the bag-changed event on the player's own event centre, by way of the RedrawOn
 * template.
 */
#include "ui/shell/common/Redraw.h"

#include "game/GameProcessor.h"
#include "profile/ProfileEvents.h"
#include "profile/User.h"

namespace idle {

void RedrawWithBag(Node& display, std::function<void()> redraw) {
  RedrawOn<BagChangedEvent>(Player().EventCenter, display, std::move(redraw));
}

}  // namespace idle
