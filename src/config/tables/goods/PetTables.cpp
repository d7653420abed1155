/*
 * Finds a flair row by its attribute and prices pet growth. The level total is worked out in
 * closed form, the layer total by adding up the price of each step.
 */
#include "config/tables/goods/PetTables.h"

#include <algorithm>

#include "config/Curves.h"

namespace idle {
namespace {

constexpr std::int64_t kLevelFeeBase = 900;
constexpr std::int64_t kLevelFeeRise = 100;
constexpr std::int64_t kLayerFeeBase = 4;
constexpr std::int64_t kHighestLayerFee = 10;

}  // namespace

const PetConfig* PetConfigCategory::GetByAttrId(int attrId) const {
  return Find([&](const Row& row) { return row.AttrId == attrId; });
}

std::int64_t PetConfigCategory::GetPetFee(std::int64_t level) {
  return Grown(kLevelFeeBase, kLevelFeeRise, level);
}

std::int64_t PetConfigCategory::GetFeeTotal(std::int64_t level) {
  // Growth starts at level 1, so reaching level 4 takes three steps, whose rises add up to 1 + 2 +
  // 3. Levels below 1 count as no steps.
  const std::int64_t steps = std::max<std::int64_t>(0, level - 1);
  return Grown(kLevelFeeBase * steps, kLevelFeeRise, Triangle(steps));
}

std::int64_t PetConfigCategory::GetPetLayerFee(std::int64_t layer) {
  // Climbs from 5 at layer 1 to the cap of 10 at layer 6.
  return std::min(layer + kLayerFeeBase, kHighestLayerFee);
}

std::int64_t PetConfigCategory::GetPetLayerFeeTotal(std::int64_t layer) {
  std::int64_t total = 0;
  for (std::int64_t step = 1; step < layer; ++step) total += GetPetLayerFee(step);
  return total;
}

}  // namespace idle
