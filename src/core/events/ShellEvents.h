#pragma once

// Events on the global bus for toasts, pages and the dialogs around them.

#include <string>

#include "core/enums/UiEnums.h"
#include "core/events/Event.h"

namespace idle {

// Switch the main page; every page shows itself only when it is the named one.
struct ChangePageEvent : Event {
  ViewPageType Page{};
};

// The local date moved on while the game ran, and the day's and the week's resets are done: the
// screens on show that count what a day allows show it afresh.
struct DayTurnedEvent : Event {};

// Open or close the settings dialog.
struct DialogSettingEvent : Event {
  bool IsOpen = false;
};

// A reply of the online service announced a newer client version; the controller records it and
// starts the forced exit.
struct NewVersionEvent : Event {
  int Version = 0;
};

// Close the confirmation dialog.
struct SecondaryConfirmCloseEvent : Event {};

// Replace the confirmation dialog's text (countdowns).
struct SecondaryConfirmTextEvent : Event {
  std::string Text{};
};

// Open the confirmation dialog.
struct SecondaryConfirmationEvent : Event {};

// A toast; the controller queues it and shows one at a time.
struct ShowGameMsgEvent : Event {
  std::string Content{};
  ToastTypeEnum ToastType{};
};

// A task changed; the task bar refreshes.
struct TaskChangeEvent : Event {};

// The tower page refreshes.
struct UpdateTowerWindowEvent : Event {};

}  // namespace idle
