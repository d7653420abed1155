// The ores that the mine yields.

#include <algorithm>

#include "config/tables/growth/MineTables.h"
#include "core/AppHelper.h"
#include "core/Numeric.h"
#include "items/LootOwner.h"
#include "items/random/RandomHelper.h"

namespace idle {
namespace {

constexpr int kFirstPass = 0;
constexpr int kSecondPass = 1;

// The ores open to one pass. A day away draws up to a million times, so they are weighed once.
class OreOdds {
 public:
  OreOdds(const MineConfigCategory& table, int pass, int allowance) {
    std::int64_t total = 0;
    for (const MineConfig& ore : table.GetAll()) {
      if ((ore.Type != kFirstPass && ore.Type != pass) || ore.RequireLevel > allowance) continue;
      total += ore.Rate;
      if (pass == kSecondPass) total += ore.RiseRate;
      oreIds_.push_back(ore.Id);
      runningSums_.push_back(Saturate<int>(total));
    }
  }

  // An ore id, or 0 when none is open.
  int Draw(int seed) const {
    if (oreIds_.empty()) return 0;
    const int draw = RandomHelper::RandomNumber(seed, 0, runningSums_.back());
    const auto winner = std::ranges::lower_bound(runningSums_, draw);
    return oreIds_.at(static_cast<std::size_t>(winner - runningSums_.begin()));
  }

 private:
  std::vector<int> oreIds_;
  std::vector<int> runningSums_;
};

}  // namespace

OrderedMap<int, int> MineConfigCategory::BuildMetal(int& seed, std::int64_t count) const {
  OrderedMap<int, int> ores;
  const auto dig = [&](int pass, int allowance) {
    const OreOdds odds(*this, pass, allowance);
    for (std::int64_t left = SaturatingMultiply(count, std::max(allowance, 0)); left > 0; --left) {
      seed = AppHelper::RefreshSeed(seed);
      if (const int oreId = odds.Draw(seed); oreId != 0) ++ores[oreId];
    }
  };
  LootOwner& owner = RequireLootOwner();
  dig(kFirstPass, owner.GetLimitMineCount());
  dig(kSecondPass, owner.GetLimitMineCount2());
  return ores;
}

int MineConfigCategory::RandomMetal(int type, int level, int seed) const {
  return OreOdds(*this, type, level).Draw(seed);
}

}  // namespace idle
