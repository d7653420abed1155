/*
 * Turns a metal's piece count into its worth, which is count x AttrValue x a rate that jumps at
 * each power of RiseLog. Products saturate instead of overflowing.
 */
#include "config/tables/growth/MineTables.h"

#include "core/Numeric.h"

namespace idle {
namespace {

// The highest t with base ^ t <= count. Dividing logarithms would miss exact powers such as 1000.
int WholeLogarithm(std::int64_t count, int base) {
  // A base of 1 would never shrink the count, and a base of 0 would divide by zero.
  if (base < 2) return 0;
  int exponent = 0;
  for (; count >= base; count /= base) ++exponent;
  return exponent;
}

std::int64_t WholePower(int base, int exponent) {
  std::int64_t power = 1;
  for (; exponent > 0; --exponent) power = SaturatingMultiply(power, base);
  return power;
}

}  // namespace

std::int64_t MetalConfig::GetRate(std::int64_t count) const {
  // With RiseLog 10 and RisePower 2, 1000 pieces reach exponent 3 and a rate of 8, and GetNextRate
  // gives 10000.
  return RisePower <= 0 ? 1 : WholePower(RisePower, WholeLogarithm(count, RiseLog));
}

std::int64_t MetalConfig::GetNextRate(std::int64_t count) const {
  return RisePower <= 0 ? 0 : WholePower(RiseLog, WholeLogarithm(count, RiseLog) + 1);
}

std::int64_t MetalConfig::GetAttr(std::int64_t count) const {
  return SaturatingMultiply(SaturatingMultiply(count, AttrValue), GetRate(count));
}

const MetalConfig* MetalConfigCategory::GetQualityRiseConfig(int quality) const {
  return Find([&](const Row& row) { return row.RiseQuality == quality; });
}

}  // namespace idle
