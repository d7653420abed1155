/*
 * Turns levels, rates and kill counts into amounts by plain arithmetic, with integer results
 * clamped rather than overflowing. Only the burst roll involves chance, which it leaves to
 * RandomRate.
 */
#include "items/random/MathHelper.h"

#include <algorithm>
#include <cmath>

#include "core/Numeric.h"
#include "items/random/RandomHelper.h"

namespace idle::MathHelper {

std::int64_t GetSequence1(std::int64_t level) {
  const std::int64_t next = SaturatingAdd(level, 1);
  // Of two neighbours one is even, and halving that one first keeps the division exact: 4 gives 2
  // * 5 = 10, and 5 gives 5 * 3 = 15.
  return level % 2 == 0 ? SaturatingMultiply(level / 2, next) : SaturatingMultiply(level, next / 2);
}

double ConvertionDropRate(std::int64_t rate, int rise) {
  constexpr int kMaxSteps = 999;
  std::int64_t cost = 100;
  for (int steps = 0; steps < kMaxSteps; ++steps) {
    // A rate of 250 with a rise of 20 pays 100 and 120; the 30 left towards 140 makes about 2.21.
    if (rate < cost) return steps + static_cast<double>(rate) / static_cast<double>(cost);
    rate -= cost;
    cost += rise;
  }
  return kMaxSteps;
}

int CalOfflineDropCount(double killRecord, double killCount, double rate) {
  // As with a single kill, a rate of 0 never drops.
  if (rate <= 0) return 0;
  // With 7 kills recorded, 10 more and a rate of 5, this is 3 - 1 = 2, for the multiples 10 and
  // 15.
  return Saturate<int>(std::trunc((killRecord + killCount) / rate) - std::trunc(killRecord / rate));
}

int CalRefineStone(int equipLevel, int riseStone) {
  return Saturate<int>(riseStone + std::int64_t{equipLevel} * 3 / 20);
}

int RandomBurstMul(double rs) {
  if (rs <= 0) return 0;
  const bool oneMore = RandomHelper::RandomRate(Saturate<int>(std::fmod(rs, 100)));
  return Saturate<int>(std::trunc(rs / 100) + (oneMore ? 1 : 0));
}

double CalRealResist(double val) {
  constexpr double kChunk = 70;
  // After this many chunks the sum is 100 to the last bit.
  constexpr int kMaxChunks = 64;
  double sum = 0;
  for (int chunks = 0; val > 0 && chunks < kMaxChunks; ++chunks) {
    const double chunk = std::min(val, kChunk);
    val -= chunk;
    // A value of 140 gives 70, then 70% of the remaining 30, so 91 in all.
    sum += (100 - sum) * chunk / 100;
  }
  return sum;
}

}  // namespace idle::MathHelper
