#pragma once

#include <cstdint>
#include <string>

namespace idle {

class User;

// The pace and the yield of the mine, the same whether the player is there or away.
namespace Mining {

// The seconds that one dig takes.
std::int64_t Interval(const User& user);

// Adds the ores of that many digs to the player's metals and names them, lowest id first. Empty
// when nothing was found.
std::string Dig(User& user, std::int64_t digs);

}  // namespace Mining
}  // namespace idle
