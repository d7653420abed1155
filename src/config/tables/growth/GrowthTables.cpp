/*
 * Works out attribute values and upgrade prices for rings, wings, talents, halidoms, relics and
 * relic groups, from a row and the level passed in. Talents, relics and relic groups give nothing
 * below level 1. Their stored value is that of level 1, so the rise applies level - 1 times.
 */
#include "config/tables/growth/GrowthTables.h"

#include <algorithm>
#include <cmath>

#include "config/Curves.h"

namespace idle {
namespace {

constexpr int kLinear = 1;
constexpr int kGeometric = 2;

// Halves go to the even neighbour. From 1e16 on a double has no decimals left to round.
double RoundToHundredths(double value) {
  constexpr double kAlwaysWhole = 1e16;
  return std::abs(value) < kAlwaysWhole ? std::nearbyint(value * 100) / 100 : value;
}

}  // namespace

std::int64_t RingConfig::GetAttr(int index, std::int64_t level) const {
  return ValueAtLevel(AttrValueList, AttrRiseList, index, level);
}

std::int64_t RingConfigCategory::GetOldNeedNumber(std::int64_t level) {
  constexpr std::int64_t kHighestFee = 3;
  // Level 0 costs 1, level 1 costs 2 and later ones 3, so ConvertOldToNew(4) is 1 + 2 + 3 + 3 = 9.
  return std::min(level + 1, kHighestFee);
}

std::int64_t RingConfigCategory::ConvertOldToNew(std::int64_t level) {
  std::int64_t total = 0;
  for (std::int64_t step = 0; step < level; ++step) total += GetOldNeedNumber(step);
  return total;
}

std::int64_t WingConfig::GetAttr(int index, std::int64_t level) const {
  return ValueInBand(*this, index, level);
}

std::int64_t WingConfig::GetFee(std::int64_t level) const {
  // The rise counts from the band's own first level, so this row must be the one that GetByLevel
  // finds for `level`.
  return Grown(Fee, FeeRise, level - StartLevel);
}

const WingConfig* WingConfigCategory::GetByLevel(std::int64_t level) const {
  return FindBand(level);
}

double TalentConfig::GetAttrValue(std::int64_t level) const {
  if (level <= 0) return 0;
  if (RiseType == kLinear) return AttrValue + static_cast<double>(level - 1) * RiseValue;
  double value = AttrValue;
  // A value of 2 with a rise of 3 reaches 2 x 3 x 3 = 18 at level 3.
  for (std::int64_t step = 1; step < level; ++step) value *= RiseValue;
  return value;
}

std::int64_t HalidomConfigCategory::GetRestoreFee(std::int64_t level) {
  // Each level k past the last one bought with copies cost 20 x k chips.
  constexpr std::int64_t kLastCopyLevel = 8;
  constexpr std::int64_t kChipsPerLevel = 20;
  if (level <= kLastCopyLevel) return 0;
  // Level 10 gives 20 x (55 - 36) = 380, which is 180 for level 9 and 200 for level 10.
  return kChipsPerLevel * (Triangle(level) - Triangle(kLastCopyLevel));
}

int RelicConfig::GetFee(int level) {
  constexpr int kLevelsPerStep = 10;
  constexpr int kHighestFee = 3;
  // Levels 0 to 9 cost 1, levels 10 to 19 cost 2, and from 20 on the fee stays at 3.
  return std::min(level / kLevelsPerStep + 1, kHighestFee);
}

double RelicConfig::GetAttrValue(int index, int level) const {
  return level <= 0 ? 0 : AttrValueList.at(index) + AttrRiseList.at(index) * (level - 1);
}

std::vector<const RelicConfig*> RelicConfigCategory::GetListByType(int type) const {
  return FindAll([&](const Row& row) { return row.Type == type; });
}

double RelicGroupConfig::GetAttrValue(std::int64_t level) const {
  if (level <= 0) return 0;
  const auto steps = static_cast<double>(level - 1);
  // Only the multiplier is rounded, before AttrValue scales it: 1.05 squared is 1.1025 and counts
  // as 1.1.
  if (RiseType == kGeometric) return AttrValue * RoundToHundredths(std::pow(RiseAttr, steps));
  // Unlike in TalentConfig, a RiseType other than 1 or 2 gives no bonus at all.
  return RiseType == kLinear ? AttrValue + RiseAttr * steps : 0;
}

}  // namespace idle
