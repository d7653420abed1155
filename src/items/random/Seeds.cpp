#include "items/random/Seeds.h"

#include <climits>
#include <cstdint>
#include <cstdlib>

#include "core/Numeric.h"
#include "core/TimeHelper.h"
#include "items/random/RandomHelper.h"

namespace idle::AppHelper {

int InitSeed() {
  constexpr int kLimit = 123456789;
  return RandomHelper::RandomNumber(1, kLimit);
}

int RefreshDaySeed(int seed) {
  if (seed <= 0) return RefreshSeed(seed);
  const std::int64_t today = WrapSeed(std::int64_t{seed} + TimeHelper::TodaySeed());
  return RandomHelper::RandomNumber(Saturate<int>(std::abs(today)), 1, INT_MAX - 1);
}

// FNV-1a, cut to 28 bits: only a positive seed repeats, and row ids and day seeds get added to it.
int StableHash(std::string_view text) {
  constexpr std::uint32_t kOffsetBasis = 2166136261;
  constexpr std::uint32_t kPrime = 16777619;
  std::uint32_t hash = kOffsetBasis;
  for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
  return static_cast<int>(hash >> 4);
}

int GetLossQuality() {
  constexpr int kLossCopyCount = 600;
  return CopyCount <= kLossCopyCount ? 1 : 0;
}

}  // namespace idle::AppHelper
