#include "skills/OrbState.h"

#include "battle/units/APlayer.h"
#include "config/tables/combat/SkillTables.h"
#include "core/TimeHelper.h"

namespace idle {

OrbState::OrbState(APlayer& unit, const OrbEffectConfig& config, int priority, int useRound)
    : SelfPlayer(&unit), Config(&config), Priority(priority), LastUseTime(useRound) {}

void OrbState::Do() {
  CD = static_cast<float>(Config->CD);
  LastUseTime = TimeHelper::ClientNowSeconds();
}

}  // namespace idle
