#include "engine/system/SystemClock.h"

#include <chrono>
#include <ctime>

namespace idle {

std::int64_t SystemClock::UnixMilliseconds() const {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

int SystemClock::UtcOffsetSeconds() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace idle
