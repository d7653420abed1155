#pragma once

#include <optional>
#include <string>

namespace idle {

class Dice;
class HeadlessGame;
class ManualClock;

// Where a round plays, and the change of the clocks that it plays across.
struct ZoneOfTheRound {
  std::string name;
  // Of the zone's next change, as seconds of the clock: the first at the new offset. Nothing when
  // its clocks do not change within the days searched.
  std::optional<double> change;

  // How long before the change the clock reads now.
  double SecondsBeforeTheChange(const ManualClock& clock) const;
  // For the trail, as play begins: how long before the change it is, or that there is none within
  // the days searched, so that the round plays on a usual day.
  std::string WhenTheClocksChange(const ManualClock& clock) const;
};

// A round plays at China's time, which keeps no summer time, unless it is given a time zone of the
// system ("America/New_York"). Then it plays there, from shortly before the next change of that
// zone's clocks, which the jumps of the clock, the absences and the frames cross. The start runs on
// the clock too, so the clock is placed for the moment that play begins, `secondsToPlay` later.
ZoneOfTheRound PutInTheZoneOfTheRound(HeadlessGame& game, Dice& dice, const std::string& zone,
                                      double secondsToPlay);

// Moves the clock so that, `secondsToPlay` later, the next change of its zone's clocks lies a
// random time within two hours ahead, and gives how many seconds ahead; nothing if they do not
// change within a year.
std::optional<double> MoveShortlyBeforeTheClocksChange(ManualClock& clock, Dice& dice,
                                                       double secondsToPlay = 0);

}  // namespace idle
