/*
 * Loads a forge panel whenever it is enabled with a user present, and redraws its costs when the
 * bag changes.
 */
#include "ui/forge/common/ForgePanel.h"

#include "core/events/PlayerEvents.h"
#include "game/GameProcessor.h"
#include "profile/ProfileEvents.h"
#include "profile/User.h"

namespace idle {

void ForgePanel::Start() { ShowCostOn<BagChangedEvent>(Player().EventCenter); }

void ForgePanel::OnEnable() {
  if (Game().User) Load();
}

void ForgePanel::ApplyOutfit() { Player().EventCenter.Raise(HeroUseEquipEvent{}); }

}  // namespace idle
