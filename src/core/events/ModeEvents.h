#pragma once

// Events on the global bus that open the chooser of a mode or start the mode.

namespace idle {

// Start the dark-hall mode.
struct AnDianStartEvent {};

// Restart the boss-family mode automatically.
struct AutoStartBossFamily {};

// Restart the equipment-copy mode automatically.
struct AutoStartCopyEvent {};

// Start (or restart) the Babel tower mode.
struct BabelStartEvent {};

// Start the boss-family mode.
struct BossFamilyStartEvent {
  int Level = 0;
  int Rate = 0;
};

// Open the boss information dialog.
struct BossInfoEvent {};

// A map was chosen in the map list; the power widget shows it.
struct ChangeMapEvent {
  int MapId = 0;
};

// Close the more-modes page.
struct CloseViewMoreEvent {};

// Close the mode choosers before an automatic restart.
struct CopyViewCloseEvent {};

// Start the defend mode.
struct DefendStartEvent {};

// Start the hero-phantom mode.
struct HeroPhatomStartEvent {
  int PhantomId = 0;
};

// Start the infinite mode.
struct InfiniteStartEvent {};

// Start the legacy mode.
struct LegacyStartEvent {
  int MapId = 0;
  int Layer = 0;
};

// Start the myth mode.
struct MythStartEvent {
  int Id = 0;
};

// Open the Babel chooser.
struct OpenBabelEvent {};

// Open the boss-family dialog.
struct OpenBossFamilyEvent {};

// Open the defend dialog.
struct OpenDefendEvent {};

// Open the legacy dialog.
struct OpenLegacyDialogEvent {};

// Open the legacy chooser.
struct OpenLegacyEvent {};

// Open the mine dialog.
struct OpenMineEvent {};

// Open the myth chooser.
struct OpenMythEvent {};

// Open the pill chooser.
struct OpenPillEvent {};

// Open the phantom dialog.
struct PhantomEvent {};

// Start (or restart) the phantom mode.
struct PhantomStartEvent {
  int PhantomId = 0;
};

// Start a pill mode (type 1, 2 or 3).
struct PillStartEvent {
  int Type = 0;
  int Layer = 0;
};

// Start the equipment-copy mode on a map.
struct StartCopyEvent {
  int Rate = 0;
  int MapId = 0;
};

// Start (or restart) the world mode.
struct WorldStartEvent {
  int Id = 0;
};

}  // namespace idle
