#pragma once

#include "engine/Services.h"

namespace idle {

// The device's clock and time zone.
class SystemClock final : public IClock {
 public:
  WallTime Now() const override;
  int UtcOffsetSecondsAt(std::chrono::sys_seconds instant) const override;
};

}  // namespace idle
