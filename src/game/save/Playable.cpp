// The rule by which a document read from a save or downloaded becomes the running game. The walk
// over every member is heavy to compile, so it is instantiated here alone.
//
// What the game's own rules can reach is played as it is, whatever its sign or size: the pill
// modes run their time into debt, and the purse grows up to the largest number. Only what
// would stop the game from starting or playing is refused, and what can be played once brought
// within the tables is brought there, with a line in the log.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "config/ConfigHelper.h"
#include "config/tables/combat/MapTables.h"
#include "config/tables/growth/LevelTables.h"
#include "config/tables/modes/TowerTables.h"
#include "core/Log.h"
#include "core/json/JsonWalker.h"
#include "game/save/UserData.h"
#include "items/ItemJson.h"
#include "profile/SkillData.h"
#include "profile/User.h"
#include "profile/bag/Wearing.h"

namespace idle::UserData {
namespace {

struct FiniteCheck {
  template <class T>
  void operator()(const T& value) const {
    if constexpr (std::is_floating_point_v<T>) {
      if (!std::isfinite(value)) {
        throw std::runtime_error(fmt::format("holds the number {}", value));
      }
    }
  }
};

void CheckFinite(const User& user) {
  const FiniteCheck check;
  json::Walk(static_cast<const UserDocument&>(user), check);
}

// The tower goes no higher than its last band, where the climb stops.
void BringFloorIntoTheTower(User& user) {
  const std::int64_t top =
      std::min(ConfigHelper::Max_Floor, TowerConfigCategory::Instance().GetMaxFloor());
  std::int64_t& floor = user.MagicTowerFloor.Data;
  if (floor <= top) return;
  Log::Warning(fmt::format("the tower has no floor {}: the player stands on floor {}", floor, top));
  floor = top;
}

// Earlier versions moved the player past the last map on clearing it.
void BringMapIntoTheTable(User& user) {
  const int last = MapConfigCategory::Instance().GetMaxMapId();
  if (user.MapId <= last) return;
  Log::Warning(fmt::format("there is no map {}: the player stands on map {}", user.MapId, last));
  user.MapId = last;
}

// The tower starts at the player's floor, so a floor that no band holds stops every start.
void CheckTowerFloor(const User& user) {
  const std::int64_t floor = user.MagicTowerFloor.Data;
  if (floor < 1) throw std::runtime_error(fmt::format("the tower has no floor {}", floor));
  TowerConfigCategory::Instance().GetByFloor(floor);
}

// The experience that the next level needs is looked up by the player's level at every start.
void CheckLevel(const User& user) {
  const std::int64_t level = user.MagicLevel.Data;
  if (level < 1) throw std::runtime_error(fmt::format("there is no level {}", level));
  LevelConfigCategory::Instance().GetByLevel(level);
}

// The screens show the chosen plan of each family among the plans that the game has.
void CheckPlanChoices(const User& user) {
  for (const int index : {user.EquipPanelIndex, user.EquipGoldenIndex, user.EquipDarkGoldIndex,
                          user.EquipHundunIndex, user.ExclusiveIndex, user.SkillPanelIndex}) {
    if (index < 0 || index >= Wearing::kPlanCount) {
      throw std::runtime_error(fmt::format("there is no plan {}", index));
    }
  }
}

}  // namespace

void CheckPlayable(User& user) {
  CheckFinite(user);
  BringFloorIntoTheTower(user);
  BringMapIntoTheTable(user);
  CheckTowerFloor(user);
  CheckLevel(user);
  CheckPlanChoices(user);
  // The attributes draw on every ledger, so working them out tries every id and level.
  user.SetAttr();
}

}  // namespace idle::UserData
