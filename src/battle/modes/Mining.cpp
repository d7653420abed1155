/*
 * Turns the player's bonus into the seconds per dig, and a number of digs into ores that are added
 * to the player's stock and listed in a coloured text for the log.
 */
#include "battle/modes/Mining.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "config/tables/MineTables.h"
#include "core/Numeric.h"
#include "core/text/QualityConfigHelper.h"
#include "core/text/StringHelper.h"
#include "profile/User.h"

namespace idle::Mining {
namespace {

constexpr double kPlainSeconds = 60;
constexpr std::int64_t kShortestSeconds = 6;

}  // namespace

std::int64_t Interval(const User& user) {
  const double haste = user.AttributeBonus.GetBaseAttr(AttributeEnum::MetailFinal);
  // A bonus of 100 halves the 60 seconds to 30; from 900 upwards the floor of 6 holds.
  return std::max(Saturate<std::int64_t>(kPlainSeconds * 100 / (haste + 100)), kShortestSeconds);
}

std::string Dig(User& user, std::int64_t digs) {
  const auto ores = MineConfigCategory::Instance().BuildMetal(user.MinerSeed, digs);
  std::string text;
  // The copy into an ordered map is what sorts the text by id.
  for (const auto& [id, number] : std::map<int, int>(ores.begin(), ores.end())) {
    const MetalConfig& metal = MetalConfigCategory::Instance().Get(id);
    user.MetalData[id].Data += number;
    const std::string color = QualityConfigHelper::GetQualityColor(metal.Quality);
    text += fmt::format("{0}{1}个", StringHelper::Colored(color, "[" + metal.Name + "]"), number);
  }
  return text;
}

}  // namespace idle::Mining
