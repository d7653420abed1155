#pragma once

namespace idle {

class User;

// Pays the player's experience and gold income once for every full five seconds of the wall clock
// since the last payment, at most a day's worth at a time, and reports it in the battle log.
void PayIdleIncome(User& user);

}  // namespace idle
