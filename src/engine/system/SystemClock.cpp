/*
 * Reads the system's wall time and the local offset from UTC, keeping no state.
 */
#include "engine/system/SystemClock.h"

#include <chrono>
#include <ctime>

namespace idle {

WallTime SystemClock::Now() const {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return WallTime(std::chrono::duration_cast<WallClock::duration>(now));
}

int SystemClock::UtcOffsetSecondsAt(std::chrono::sys_seconds instant) const {
  const std::time_t at = instant.time_since_epoch().count();
  std::tm local{};
  // Seconds east of UTC are positive, so UTC+8 gives 28800; a failed conversion counts as UTC.
  return localtime_r(&at, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace idle
