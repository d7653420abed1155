#pragma once

namespace idle {

class User;

// Gives the day's attempts back, if the local date has moved on past that of the last time. A date
// of the last time that lies more than a day ahead was saved with the clock ahead, and is taken as
// today's.
void ResetDayIfDue(User& user);

// The same, and the weekly clears, for a game that is running as the date moves on.
void TurnDayIfDue(User& user);

}  // namespace idle
