/*
 * Works out the time between digs from the player's bonus, and books the ore of a number of digs
 * while building the text that names it.
 */
#include "battle/mining/Mining.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "config/tables/growth/MineTables.h"
#include "core/Numeric.h"
#include "core/text/QualityConfigHelper.h"
#include "profile/User.h"

namespace idle::Mining {
namespace {

constexpr double kPlainSeconds = 60;
constexpr std::int64_t kFewestSeconds = 6;

}  // namespace

std::int64_t SecondsPerDig(const User& user) {
  const double percent = user.AttributeBonus.GetBaseAttr(AttributeEnum::MetailFinal) + 100;
  // A bonus of 0 gives 6000 / 100 = 60 seconds, 50 gives 40 and 900 gives 6; a higher bonus gains
  // nothing more.
  return std::max(Saturate<std::int64_t>(kPlainSeconds * 100 / percent), kFewestSeconds);
}

std::string Dig(User& user, std::int64_t digs) {
  const auto found = MineConfigCategory::Instance().BuildMetal(user.MinerSeed, digs);
  std::string text;
  // The ordered map makes the text list the ores by rising id.
  for (const auto& [id, number] : std::map<int, int>(found.begin(), found.end())) {
    user.MetalData[id].Data += number;
    const MetalConfig& metal = MetalConfigCategory::Instance().Get(id);
    text += fmt::format("<color=#{}>[{}]</color>{}个",
                        QualityConfigHelper::GetQualityColor(metal.Quality), metal.Name, number);
  }
  return text;
}

}  // namespace idle::Mining
