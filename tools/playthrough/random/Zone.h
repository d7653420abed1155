#pragma once

#include <optional>
#include <string>

namespace idle {

class Dice;
class HeadlessGame;
class ManualClock;

// A round plays at China's time, which keeps no summer time, unless it is given a time zone of the
// system ("America/New_York"). Then it plays there, from shortly before the next change of that
// zone's clocks, which the jumps of the clock, the absences and the frames cross. Says where and
// from when, if it is elsewhere.
std::optional<std::string> PutInTheZoneOfTheRound(HeadlessGame& game, Dice& dice,
                                                  const std::string& zone);

// Moves the clock to a random time within two hours before the next change of its zone's clocks,
// and gives how many seconds before; nothing if they do not change within a year.
std::optional<double> MoveShortlyBeforeTheClocksChange(ManualClock& clock, Dice& dice);

}  // namespace idle
