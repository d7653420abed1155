#pragma once

// Players from later in the game, built from whatever the shipped tables hold, for the gallery,
// the benchmarks and the tests. Each turns the new player of the running game into its sample.
// Screens read parts of the player only once: to see a sample in them, make it after
// StartWithoutWindows, then Quit and Start.
namespace idle::SamplePlayers {

// Before the first rebirth: one plan worn, most features begun, the bag a third full.
void MakeMiddleGame();
// After many rebirths: every plan full, every feature raised, and no free cell in the bag.
void MakeLateGame();

}  // namespace idle::SamplePlayers
