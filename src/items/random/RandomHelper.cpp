/*
 * Rolls numbers, chances, qualities and weights, all by way of the three-argument RandomNumber.
 * That one builds a new generator for a positive seed and otherwise draws from the engine's shared
 * one, so a seeded caller has to change its seed between draws to get a series.
 */
#include "items/random/RandomHelper.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "config/ConfigHelper.h"
#include "core/Numeric.h"
#include "engine/Engine.h"
#include "items/random/Seeds.h"

namespace idle::RandomHelper {
namespace {

// Chances better than one in this many are rolled as a percentage.
constexpr double kShortOdds = 10;

int RandomPercent() { return RandomNumber(1, 100); }

}  // namespace

int RandomNumber(int lower, int upper) { return RandomNumber(-1, lower, upper); }

int RandomNumber(int seed, int lower, int upper) {
  if (lower > upper) throw std::invalid_argument("The bounds of a random number are reversed");
  if (seed > 0) return RandomSource(static_cast<std::uint64_t>(seed)).Range(lower, upper);
  return Engine::Get().Random().Range(lower, upper);
}

bool RandomResult(double rate) {
  if (rate >= kShortOdds) return RandomNumber(0, Saturate<int>(rate)) == 0;
  // The test for a positive rate comes first and keeps zero out of the division. A rate of 4
  // succeeds on draws of 1 to 24.
  return rate > 0 && RandomPercent() < Saturate<int>(100 / rate);
}

bool RandomRate(int rate) {
  if (rate >= 100) return true;
  return rate >= 1 && RandomPercent() <= rate;
}

int RandomEquipQuality(int level, int qualityRate) {
  constexpr int kRange = 8000;
  constexpr int kTopQualityLevel = 200;
  // A higher qualityRate cuts off the high draws, which are the poor ones: at 10 the draw ends at
  // 800, so quality 1 cannot come up.
  const int draw = RandomNumber(1, std::max(1, kRange / std::max(qualityRate, 1)) + 1);
  if (level >= kTopQualityLevel && draw < 3) return 5;
  if (draw < 200) return 4;
  if (draw < 800) return 3;
  return draw < 2000 ? 2 : 1;
}

int RandomTier(std::span<const int> thresholds, double rate, int seed) {
  const int draw = Saturate<int>(RandomNumber(seed, 0, thresholds.back()) / rate);
  const auto firstAbove = std::ranges::upper_bound(thresholds, draw);
  // With thresholds 10, 30 and 100, a draw of 5 gives tier 3 and one of 50 gives tier 1. A rate
  // below 1 can push the draw past the last threshold, which would make 0 without the lower limit.
  return std::max(1, static_cast<int>(thresholds.end() - firstAbove));
}

int RandomRareQuality(std::span<const int> thresholds, double rate) {
  const int best = static_cast<int>(thresholds.size()) - AppHelper::GetLossQuality();
  // A withheld top tier is lowered to the next one, not rolled again.
  return std::min(RandomTier(thresholds, rate), best);
}

int RandomRole() { return RandomNumber(1, ConfigHelper::kRoleCount + 1); }

int DrawWeight(int seed, std::int64_t total) {
  // The total must leave room for the one added below. A total of 0 is allowed and draws 1, which
  // no weightless row can use up, so PickWeighted ends with null.
  if (total < 0 || total >= INT_MAX) throw std::overflow_error("A sum of weights is out of range");
  return RandomNumber(seed, 1, static_cast<int>(total) + 1);
}

}  // namespace idle::RandomHelper
