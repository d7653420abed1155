#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/Numeric.h"

// The shapes of growth that the tables' formulas share. All of them saturate at 64 bits.
namespace idle {

// 1 + 2 + ... + n.
constexpr std::int64_t Triangle(std::int64_t n) { return SaturatingMultiply(n, n + 1) / 2; }

constexpr std::int64_t Grown(std::int64_t start, std::int64_t rise, std::int64_t steps) {
  return SaturatingAdd(start, SaturatingMultiply(rise, steps));
}

// One attribute of something that gives `values` at level 1, and nothing before it is activated.
inline std::int64_t ValueAtLevel(const std::vector<int>& values, const std::vector<int>& rises,
                                 int index, std::int64_t level) {
  return level <= 0 ? 0 : Grown(values.at(index), rises.at(index), level - 1);
}

// One attribute of a band of levels. A band may list fewer attributes than a later one.
std::int64_t ValueInBand(const auto& band, int index, std::int64_t level) {
  if (std::cmp_greater_equal(index, band.AttrValueList.size())) return 0;
  return Grown(band.AttrValueList.at(index), band.AttrRiseList.at(index), level - band.StartLevel);
}

}  // namespace idle
