#include "engine/system/SystemClock.h"

#include <chrono>
#include <ctime>

namespace idle {

WallTime SystemClock::Now() const {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return WallTime(std::chrono::duration_cast<WallClock::duration>(now));
}

int SystemClock::UtcOffsetSeconds() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace idle
