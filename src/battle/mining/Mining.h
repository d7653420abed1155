#pragma once

#include <cstdint>
#include <string>

namespace idle {

class User;

// Digging for ore, while the game runs and while it is closed.
namespace Mining {

std::int64_t SecondsPerDig(const User& user);
// Puts the ore of that many digs into the player's metal store and names it, as
// "[铁矿]3个[铜矿]1个" in the ores' colours. Empty when nothing was found.
std::string Dig(User& user, std::int64_t digs);

}  // namespace Mining
}  // namespace idle
