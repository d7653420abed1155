#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The dice of the game. Upper bounds are exclusive.
namespace idle::RandomHelper {

// From the shared generator. Equal bounds give `lower`; reversed bounds throw.
int RandomNumber(int lower, int upper);
// The same value for the same positive seed; any other seed uses the shared generator.
int RandomNumber(int seed, int lower, int upper);

// One chance in `rate`.
bool RandomResult(double rate);
// `rate` chances in 99.
bool RandomRate(int rate);

// The quality of ordinary equipment, 1 to 5.
int RandomEquipQuality(int level, int qualityRate);
// A tier from 1 to the number of thresholds. The draw lies below the last of the ascending
// thresholds and is divided by `rate`; the lower the first threshold above it, the higher the tier.
int RandomTier(std::span<const int> thresholds, double rate = 1, int seed = -1);
// The same for a quality, whose top tier is withheld while `AppHelper::GetLossQuality` holds.
int RandomRareQuality(std::span<const int> thresholds, double rate);
// One of the hero's three roles.
int RandomRole();

// One element, each as likely as the next. An empty list throws.
template <class T>
const T& Pick(const std::vector<T>& list, int seed = -1) {
  return list.at(static_cast<std::size_t>(RandomNumber(seed, 0, static_cast<int>(list.size()))));
}

// A draw from 1 to `total`, a sum of weights. Throws when the sum is out of range.
int DrawWeight(int seed, std::int64_t total);

// One row, as likely as its weight; null when no row has any.
template <class Row>
const Row* PickWeighted(const std::vector<const Row*>& rows, int Row::*weight, int seed = -1) {
  std::int64_t total = 0;
  for (const Row* row : rows) total += row->*weight;
  std::int64_t remaining = DrawWeight(seed, total);
  for (const Row* row : rows) {
    remaining -= row->*weight;
    if (remaining <= 0) return row;
  }
  return nullptr;
}

// As `PickWeighted`, but a lone row wins without a draw, whatever its weight.
template <class Row>
const Row* PickLoneOrWeighted(const std::vector<const Row*>& rows, int Row::*weight, int seed) {
  return rows.size() == 1 ? rows.front() : PickWeighted(rows, weight, seed);
}

}  // namespace idle::RandomHelper
