#pragma once

#include <cstdint>

#include "skills/SkillEnums.h"

namespace idle {

struct EffectConfig;

// One timed effect that a skill hands out.
struct EffectData {
  EffectData(int configId, int fromId, double percent, std::int64_t damage, int duration, int max);

  // The `SourceAttr` of an effect whose size is a share of the hit it follows.
  static constexpr int kFromHit = -1;

  EffectType Type() const;
  bool Targets(EffectTarget target) const;
  bool ComesBeforeHit() const;
  bool FeedsOnHit() const;

  const EffectConfig* Config;
  int FromId;  // a unit keeps one stack for each source id
  double Percent;
  std::int64_t Damage;
  int Duration;  // seconds; below 1 the effect acts once and is not kept
  int Max;       // layers in the stack
};

}  // namespace idle
