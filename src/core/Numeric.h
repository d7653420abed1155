#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

// Arithmetic that stays defined however large the game's numbers grow.
namespace idle {

// Cuts the fraction off and stops at the type's limits. NaN gives 0.
template <std::integral Int>
Int Saturate(double value) {
  using Limits = std::numeric_limits<Int>;
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Int>(value);
}

template <std::integral Int, std::integral From>
constexpr Int Saturate(From value) {
  if (std::in_range<Int>(value)) return static_cast<Int>(value);
  return value > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

constexpr std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return a > 0 ? INT64_MAX : INT64_MIN;
}

constexpr std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a > 0) == (b > 0) ? INT64_MAX : INT64_MIN;
}

// For amounts that play adds to, such as gold and experience: a sum stops at the largest finite
// number, as an infinity is no amount that a save can hold.
constexpr double SaturatingSum(double a, double b) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  return std::clamp(a + b, -kLargest, kLargest);
}

// The low 32 bits, for seeds: work out the seed in 64 bits and wrap it here.
constexpr int WrapSeed(std::int64_t seed) { return static_cast<int>(seed); }

}  // namespace idle
