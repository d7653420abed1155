#pragma once

#include <functional>

#include "core/EventManager.h"
#include "engine/Node.h"

namespace idle {

// Calls `redraw` at each such event while `display` is on show. Drops and income arrive many times
// a second, so a hidden display lets them pass and catches up when it is next shown.
template <class Event>
void RedrawOn(EventManager& bus, Node& display, std::function<void()> redraw) {
  bus.AddListener<Event>(&display, [&display, redraw = std::move(redraw)](const Event&) {
    if (display.IsShown()) redraw();
  });
}

// The same for each change of the player's bag.
void RedrawWithBag(Node& display, std::function<void()> redraw);

}  // namespace idle
