/*
 * Shows three neighbouring floors, the player's own floor and its experience bonus, once at battle
 * start and again on each UpdateTowerWindowEvent.
 */
#include "ui/shell/battle/ViewEndlessTower.h"

#include "config/tables/modes/TowerTables.h"
#include "core/events/ShellEvents.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle {

void ViewEndlessTower::OnBattleStart() {
  AViewPage::OnBattleStart();
  GlobalBus().AddListener<UpdateTowerWindowEvent>(
      this, [this](const UpdateTowerWindowEvent&) { UpdateFloorInfo(); });
  UpdateFloorInfo();
}

void ViewEndlessTower::UpdateFloorInfo() {
  const auto& tower = TowerConfigCategory::Instance();
  const std::int64_t top = std::ssize(tower.GetAll());
  const std::int64_t floor = Player().MagicTowerFloor.Data;
  // The lowest of the three floors is normally the player's own, but near the top the window stops
  // so as not to pass it. With a top of 100, floor 50 shows 50 to 52, while floors 99 and 100 both
  // show 98 to 100.
  const std::int64_t lowest = floor == top || floor == top - 1 ? top - 2 : floor;
  tmp_Floor_0.SetText(std::to_string(lowest));
  tmp_Floor_1.SetText(std::to_string(lowest + 1));
  tmp_Floor_2.SetText(std::to_string(lowest + 2));
  tmp_CurrentFloor.SetText(std::to_string(floor));
  const TowerConfig& band = tower.GetByFloor(floor);
  tmp_ExpAdd.SetText(std::to_string(band.RiseExp));
}

}  // namespace idle
