/*
 * Chooses a phantom's band by level and scales its stats and reward; the growth counts from level
 * 1, not from the band's StartLevel.
 */
#include "config/tables/modes/PhantomTables.h"

#include "config/Curves.h"

namespace idle {

double PhantomAttrConfig::GetAttrRate(int level) const {
  double rate = 1;
  // Level 1 leaves the rate at 1; AttrRise 1.1 at level 3 gives 1.21.
  for (int step = 1; step < level; ++step) rate *= AttrRise;
  return rate;
}

double PhantomAttrConfig::GetAttrAdvanceRate(int level) const {
  return AttrAdvanceRise * (level - 1);
}

std::int64_t PhantomAttrConfig::GetRewardAttr(int level) const {
  return Grown(RewardBase, RewardRise, level - 1);
}

const PhantomAttrConfig* PhantomConfigCategory::GetAttrConfig(int phid, int level) const {
  return PhantomAttrConfigCategory::Instance().Find(
      [&](const PhantomAttrConfig& band) { return band.PhId == phid && BandHolds(band, level); });
}

}  // namespace idle
