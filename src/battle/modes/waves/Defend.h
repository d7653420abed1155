#pragma once

#include "battle/units/APlayer.h"

namespace idle {

// The city of the defend mode. It never attacks, loses 1 hit point a blow and mends 1 a second.
class Defend : public APlayer {
 public:
  static constexpr double kFullHp = 2000;

  explicit Defend(std::int64_t hp);

  float DoEvent() override;
  void OnHit(DamageResult& dr) override;
};

}  // namespace idle
