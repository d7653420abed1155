#pragma once

#include <cstdint>

namespace idle {

class User;

// Turns the day in a game that stays open past midnight: when the local date moves on past the
// latest one this run has seen, the day's and the week's resets are done and the screens are told.
// A clock set back turns nothing, nor does setting it right again. A run in a mode other than the
// tower keeps the day it began in, from the tap on its start to the tower's return, as its attempt
// lives in the records that the reset clears; the day turns once it is over.
class DayWatch {
 public:
  void Update(User& user);

 private:
  // The second at which this run last turned the day, or its first frame; 0 before that frame.
  std::int64_t latestTurn_ = 0;
};

}  // namespace idle
