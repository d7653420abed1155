// The rule by which a document read from a save or downloaded becomes the running game. The walk
// over every member is heavy to compile, so it is instantiated here alone.

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "config/ConfigHelper.h"
#include "config/tables/modes/TowerTables.h"
#include "core/json/JsonWalker.h"
#include "game/save/UserData.h"
#include "items/ItemJson.h"
#include "profile/SkillData.h"
#include "profile/User.h"
#include "profile/bag/Wearing.h"

namespace idle::UserData {
namespace {

// Far past what any play gathers, and far enough below the largest double that adding a reward to
// it stays a number.
constexpr double kLargestAmount = 1e300;

struct AmountCheck {
  template <class T>
  void operator()(const T& value) const {
    if constexpr (std::is_floating_point_v<T>) {
      if (!std::isfinite(value)) {
        throw std::runtime_error(fmt::format("holds the number {}", value));
      }
    } else if constexpr (std::is_same_v<T, MagicData> || std::is_same_v<T, MagicDouble>) {
      const auto amount = static_cast<double>(value.Data);
      if (!(amount >= 0 && amount <= kLargestAmount)) {
        throw std::runtime_error(fmt::format("holds the amount {}", value.Data));
      }
    }
  }
};

void CheckAmounts(const User& user) {
  const AmountCheck check;
  json::Walk(static_cast<const UserDocument&>(user), check);
}

// The tower starts at the player's floor, so a floor that no band holds stops every start.
void CheckTowerFloor(const User& user) {
  const std::int64_t floor = user.MagicTowerFloor.Data;
  if (floor < 1 || floor > ConfigHelper::Max_Floor) {
    throw std::runtime_error(fmt::format("the tower has no floor {}", floor));
  }
  TowerConfigCategory::Instance().GetByFloor(floor);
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
  CheckAmounts(user);
  CheckTowerFloor(user);
  CheckPlanChoices(user);
  // The attributes draw on every ledger, so working them out tries every id and level.
  user.SetAttr();
}

}  // namespace idle::UserData
