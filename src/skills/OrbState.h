#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "skills/SkillFwd.h"

namespace idle {

struct OrbEffectConfig;

// The cooldown and trigger chance of one orb of a unit.
class OrbState {
 public:
  OrbState(APlayer& unit, const OrbEffectConfig& config, int priority, int useRound);

  bool IsCanUse() const { return CD <= 0; }
  void Do();
  void RunCD(float seconds) { CD -= seconds; }
  void SetLastUseTime(std::int64_t time) { LastUseTime = time; }
  void AddRate(int rate) { Rate += rate; }

  Ref<APlayer> SelfPlayer;
  const OrbEffectConfig* Config;
  int Priority;
  std::int64_t LastUseTime;
  int Rate = 0;
  float CD = 0;
};

}  // namespace idle
