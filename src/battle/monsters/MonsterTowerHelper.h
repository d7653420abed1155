#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/units/APlayer.h"

// What stands on a floor of the tower and what the floor is worth, for the live tower and for the
// climb that is worked out after time away. Values rise evenly within a band of floors.
namespace idle::MonsterTowerHelper {

inline constexpr std::int64_t kTopFloor = 19'999'999;

// None above the top floor or the table's last.
std::vector<std::unique_ptr<APlayer>> BuildMonster(std::int64_t floor);
// The keeper's hit points, attacks and defence, without a unit.
AttributeBonus BuildOffline(std::int64_t floor);
// The level of the equipment that floors pay a player whose newest map this is.
int EquipLevel(int mapId);

}  // namespace idle::MonsterTowerHelper
