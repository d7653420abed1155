#pragma once

namespace idle {

class User;

// Gives the day's attempts back, if the local date of the game's clock has moved on past that of
// the last reset, both taken in the time zone of now.
void ResetDayIfDue(User& user);

// The same, and the weekly clears, for a game that is running as the date moves on.
void TurnDayIfDue(User& user);

}  // namespace idle
