/*
 * Prices the ways of improving equipment and works out what they add. Fees that change by level
 * range come from a band row found with GetByLevel, whose GetFee then counts from the band's
 * StartLevel. Refining, reforming and honing turn levels into gains or limits by plain arithmetic,
 * without keeping any state.
 */
#include "config/tables/goods/ForgeTables.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "config/Curves.h"
#include "core/Numeric.h"

namespace idle {
namespace {

// The refine levels after which entries and strengthening begin to gain.
constexpr std::int64_t kEntriesGainAfter = 49;
constexpr std::int64_t kStrengthGainsAfter = 399;

constexpr int kFirstHoneFee = 5;

}  // namespace

const EquipStrengthConfig* EquipStrengthConfigCategory::GetByPositioin(int position) const {
  return Find([&](const Row& row) { return row.Position == position; });
}

const EquipStrengthFeeConfig* EquipStrengthFeeConfigCategory::GetByLevel(std::int64_t level) const {
  return FindBand(level);
}

std::int64_t EquipRefineConfig::GetFee(std::int64_t level) const {
  // The band's first level costs exactly BaseFee. Without a BaseFee, the level counts from zero
  // instead: RiseFee 10 at level 4 costs 10 x 10 = 100.
  if (BaseFee > 0) return Grown(BaseFee, RiseFee, level - StartLevel);
  return SaturatingMultiply(RiseFee, Triangle(level));
}

std::int64_t EquipRefineConfig::GetBaseAttrPercent(std::int64_t level) { return level; }

// Level 49 still gives 0 and level 50 gives 1.
std::int64_t EquipRefineConfig::GetQualityAttrPercent(std::int64_t level) {
  return std::max<std::int64_t>(0, level - kEntriesGainAfter);
}

std::int64_t EquipRefineConfig::GetStengthPercent(std::int64_t level) {
  return std::max<std::int64_t>(0, level - kStrengthGainsAfter);
}

const EquipRefineConfig* EquipRefineConfigCategory::GetByLevel(std::int64_t level) const {
  return FindBand(level);
}

std::int64_t EquipReformConfig::GetAttr(std::int64_t level, std::int64_t index) const {
  // The required level itself gives nothing: with RequireLevel 10 and a value of 5, level 10
  // yields 0 and level 12 yields 10. An index outside the list throws.
  const std::int64_t steps = level - RequireLevel.at(index);
  return steps > 0 ? SaturatingMultiply(AttrValueList.at(index), steps) : 0;
}

double EquipReformFeeConfig::GetFee(std::int64_t level) const {
  return BaseFee + RiseFee * static_cast<double>(level - StartLevel);
}

const EquipReformFeeConfig* EquipReformFeeConfigCategory::GetByLevel(std::int64_t level) const {
  return FindBand(level);
}

const EquipGradeConfig* EquipGradeConfigCategory::GetStep(int part, int layer, int quality) const {
  return FindIndexed(part,
                     [&](const Row& row) { return row.Layer == layer && row.Quanlity == quality; });
}

const EquipHoneConfig* EquipHoneConfigCategory::GetByAttrId(int attrId) const {
  return Find([&](const Row& row) { return row.AttrId == attrId; });
}

int EquipHoneConfigCategory::GetMaxLevel(int attrId, std::int64_t attrVal, int layer) const {
  const Row* row = GetByAttrId(attrId);
  if (row == nullptr) ThrowNoMatchingRow(Row::kRowName, fmt::format("attribute {}", attrId));
  // A step that adds nothing must never be offered for sale.
  if (row->AttrValue == 0) return 0;
  // Divided as a double so that ceil can round a part step up. StartValue 10, AttrValue 2, entry 5
  // and layer 4 give 4 + ceil(2.5) = 7.
  const auto shortfall = static_cast<double>(row->StartValue - attrVal);
  return Saturate<int>(layer + std::ceil(shortfall / row->AttrValue));
}

int EquipHoneConfigCategory::GetNeedNumber(int honeLevel) { return honeLevel + kFirstHoneFee; }

int EquipHoneConfigCategory::GetTotalNeedNumber(int honeLevel) {
  if (honeLevel <= 0) return 0;
  // The closed form of summing GetNeedNumber from 0 to honeLevel - 1: for 3 that is 5 + 6 + 7 = 15
  // + 3 = 18. The product is 64-bit so that it cannot overflow before Saturate clamps it.
  return Saturate<int>(std::int64_t{kFirstHoneFee} * honeLevel + Triangle(honeLevel - 1));
}

}  // namespace idle
