#pragma once

namespace idle {

class User;

// Gives the day's attempts back, if the date has moved on since the last time.
void ResetDayIfDue(User& user);

}  // namespace idle
