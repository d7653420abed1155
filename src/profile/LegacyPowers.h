#pragma once

#include <array>
#include <cstdint>

namespace idle {

class User;
struct LegacyMapConfig;

// The three powers (heaven, earth, man) that the layers of the player's legacies add up to.
using LegacyPowers = std::array<std::int64_t, 3>;
inline constexpr std::array PowerNameList{"天之力", "地之力", "人之力"};

LegacyPowers LegacyPowersOf(const User& user);

// The highest layer of a legacy map that those powers open; at least 1.
std::int64_t OpenLegacyLayer(User& user, const LegacyMapConfig& map);

}  // namespace idle
