#pragma once

#include "engine/Services.h"

namespace idle {

// The device's clock and time zone.
class SystemClock final : public IClock {
 public:
  WallTime Now() const override;
  int UtcOffsetSeconds() const override;
};

}  // namespace idle
