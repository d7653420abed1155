/*
 * Sums, over the player's legacies, layer count times the power that the legacy's config row gives
 * per layer, and passes the three sums to a map to get its highest open layer.
 */
#include "profile/LegacyPowers.h"

#include "config/tables/modes/LegacyTables.h"
#include "profile/User.h"

namespace idle {

LegacyPowers LegacyPowersOf(const User& user) {
  LegacyPowers powers{};
  for (const auto& [id, layer] : user.LegacyLayer) {
    const auto& perLayer = LegacyConfigCategory::Instance().Get(id).PowerList;
    for (std::size_t kind = 0; kind < perLayer.size(); ++kind) {
      // at() throws std::out_of_range for a row that lists more than three powers.
      powers.at(kind) += layer.Data * perLayer[kind];
    }
  }
  return powers;
}

std::int64_t OpenLegacyLayer(User& user, const LegacyMapConfig& map) {
  return map.CalMaxLayer(LegacyPowersOf(user), user.GetArtifactValue(ArtifactType::LegacyLimit));
}

}  // namespace idle
