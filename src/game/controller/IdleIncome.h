#pragma once

#include <cstdint>

namespace idle {

class User;

struct IdleIncome {
  double exp = 0;
  double gold = 0;
};

// What the full five-second steps of that time earn.
IdleIncome IdleIncomeOf(const User& user, std::int64_t seconds);

// Pays the player's experience and gold income once for every full five seconds of the game's
// clock since the last payment, and reports it in the battle log. A longer gap than a day is paid a
// day's worth once; with the clock set back before the last payment nothing is paid until it has
// passed that payment again.
void PayIdleIncome(User& user);

}  // namespace idle
