/*
 * Looks up soul ring, bone and aura rows and works out their values at a level. A ring band's fee
 * and aura level count from its own StartLevel, so the band must first be chosen by that same
 * level.
 */
#include "config/tables/growth/SoulTables.h"

#include "config/Curves.h"

namespace idle {

std::int64_t SoulRingAttrConfig::GetAttr(int index, std::int64_t level) const {
  return ValueInBand(*this, index, level);
}

std::int64_t SoulRingAttrConfig::GetFee(std::int64_t level) const {
  // A band starting at level 10 passes 2 steps for level 12, and none for level 10.
  return Grown(Fee, RiseFee, level - StartLevel);
}

std::int64_t SoulRingAttrConfig::GetAurasLevel(std::int64_t level) const {
  return Grown(AurasLevel, AurasRise, level - StartLevel);
}

const SoulRingAttrConfig* SoulRingConfigCategory::GetAttrConfig(int sid, std::int64_t level) const {
  return SoulRingAttrConfigCategory::Instance().Find(
      [&](const SoulRingAttrConfig& band) { return band.Sid == sid && BandHolds(band, level); });
}

const SoulBoneConfig* SoulBoneConfigCategory::GetConfig(int sid, std::int64_t level) const {
  return Find([&](const Row& row) { return row.Sid == sid && BandHolds(row, level); });
}

double AurasAttrConfig::GetAttr(std::int64_t level) const {
  // Level 1 gives AttrValue itself; with AttrValue 5 and Rise 0.5, level 3 gives 6.
  return Rise * static_cast<double>(level - 1) + AttrValue;
}

const AurasAttrConfig* AurasAttrConfigCategory::GetConfig(int aid) const {
  return Find([&](const Row& row) { return row.AurasId == aid; });
}

}  // namespace idle
