#pragma once

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "skills/SkillFwd.h"

namespace idle {

struct OrbEffectConfig;

// The cooldown and trigger chance of one orb of a unit.
class OrbState {
 public:
  OrbState(APlayer& unit, const OrbEffectConfig& config, int priority, SteadyTime lastUse);

  bool IsCanUse() const { return CD <= 0; }
  void Do();
  void RunCD(float seconds) { CD -= seconds; }
  void SetLastUseTime(SteadyTime time) { LastUseTime = time; }
  void AddRate(int rate) { Rate += rate; }

  Ref<APlayer> SelfPlayer;
  const OrbEffectConfig* Config;
  int Priority;
  SteadyTime LastUseTime;  // in the fight's own time (FightClock)
  int Rate = 0;
  float CD = 0;
};

}  // namespace idle
