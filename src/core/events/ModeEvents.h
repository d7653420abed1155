#pragma once

#include "core/events/Event.h"

// Events on the global bus that open the chooser of a mode or start the mode.

namespace idle {

// Start the dark-hall mode.
struct AnDianStartEvent : Event {};

// Restart the boss-family mode automatically.
struct AutoStartBossFamily : Event {};

// Restart the equipment-copy mode automatically.
struct AutoStartCopyEvent : Event {};

// Start (or restart) the Babel tower mode.
struct BabelStartEvent : Event {};

// Start the boss-family mode.
struct BossFamilyStartEvent : Event {
  int Level = 0;
  int Rate = 0;
};

// Open the boss information dialog.
struct BossInfoEvent : Event {};

// A map was chosen in the map list; the power widget shows it.
struct ChangeMapEvent : Event {
  int MapId = 0;
};

// Close the more-modes page.
struct CloseViewMoreEvent : Event {};

// Close the mode choosers before an automatic restart.
struct CopyViewCloseEvent : Event {};

// Start the defend mode.
struct DefendStartEvent : Event {};

// Start the hero-phantom mode.
struct HeroPhatomStartEvent : Event {
  int PhantomId = 0;
};

// Start the infinite mode.
struct InfiniteStartEvent : Event {};

// Start the legacy mode.
struct LegacyStartEvent : Event {
  int MapId = 0;
  int Layer = 0;
};

// Start the myth mode.
struct MythStartEvent : Event {
  int Id = 0;
};

// Open the Babel chooser.
struct OpenBabelEvent : Event {};

// Open the boss-family dialog.
struct OpenBossFamilyEvent : Event {};

// Open the defend dialog.
struct OpenDefendEvent : Event {};

// Open the legacy dialog.
struct OpenLegacyDialogEvent : Event {};

// Open the legacy chooser.
struct OpenLegacyEvent : Event {};

// Open the mine dialog.
struct OpenMineEvent : Event {};

// Open the myth chooser.
struct OpenMythEvent : Event {};

// Open the pill chooser.
struct OpenPillEvent : Event {};

// Open the phantom dialog.
struct PhantomEvent : Event {};

// Start (or restart) the phantom mode.
struct PhantomStartEvent : Event {
  int PhantomId = 0;
};

// Start a pill mode (type 1, 2 or 3).
struct PillStartEvent : Event {
  int Type = 0;
  int Layer = 0;
};

// Start the equipment-copy mode on a map.
struct StartCopyEvent : Event {
  int Rate = 0;
  int MapId = 0;
};

// Start (or restart) the world mode.
struct WorldStartEvent : Event {
  int Id = 0;
};

}  // namespace idle
