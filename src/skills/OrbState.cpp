/*
 * Restarts an orb's cooldown from its table row when it is used and stamps the moment in fight
 * time; RunCD then counts down until IsCanUse holds again.
 */
#include "skills/OrbState.h"

#include "battle/FightClock.h"
#include "battle/units/APlayer.h"
#include "config/tables/combat/SkillTables.h"

namespace idle {

OrbState::OrbState(APlayer& unit, const OrbEffectConfig& config, int priority, SteadyTime lastUse)
    : SelfPlayer(&unit), Config(&config), Priority(priority), LastUseTime(lastUse) {}

void OrbState::Do() {
  CD = static_cast<float>(Config->CD);
  LastUseTime = FightClock::Now();
}

}  // namespace idle
