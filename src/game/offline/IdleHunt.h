#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "items/ItemFwd.h"

namespace idle {

class User;

// What time away has earned, not yet paid, and the summary that tells of it.
struct IdleGains {
  ItemList Items{};
  double Exp = 0;
  double Gold = 0;
  std::string Message{};
};

// A way of hunting on a map without a fight, worked out in one pass.
struct IdleHunt {
  // Adds the kills of that time to `gains`, and advances the player's kill records.
  void BuildReward(User& user, int mapId, std::int64_t seconds, IdleGains& gains) const;

  std::string_view Title;
  // How many times rarer its drops are than in a real fight.
  double Scarcity = 1;
  // Whether the summary names the drop group of each limited drop, besides the drop itself.
  bool NamesLimitedGroups = false;
};

inline constexpr IdleHunt kOfflineDarkHall{.Title = "离线未知暗殿", .Scarcity = 1.1};
inline constexpr IdleHunt kPetTravel{
    .Title = " 宠物巡游", .Scarcity = 2.2, .NamesLimitedGroups = true};

}  // namespace idle
