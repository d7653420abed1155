#pragma once

#include <cstdint>
#include <string>

namespace idle {

class HeadlessGame;

// Starts the game with the player that the seed stands for, and says who that is. Six seeds in a
// row give an early, a middle and a late player, each as they are and with means to buy anything.
std::string StartAsSamplePlayer(HeadlessGame& game, std::uint64_t seed);

// How long that takes on the game's clock, up to the first frame of play, with frames of that
// length. The loading counts frames, the same for every player, time and zone, so it is measured
// once, on a game of its own.
double SecondsToStartAsSamplePlayer(double frameSeconds);

}  // namespace idle
