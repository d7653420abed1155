/*
 * Prices card levels, spends a stock of materials on them and turns levels into attribute values.
 * CalUpLevel buys one level at a time at the price that CalNewUpNumber gives.
 */
#include "config/tables/growth/CardTables.h"

#include <algorithm>

#include "config/Curves.h"
#include "core/Numeric.h"

namespace idle {

std::int64_t CardConfig::CalNewUpNumber(std::int64_t currentLevel) const {
  constexpr std::int64_t kLastCostStep = 10;
  const std::int64_t step = RiseLevel == 0 ? 0 : currentLevel / RiseLevel;
  // With RiseLevel 5, RiseNumber 3 and StartNubmer 2, level 12 is on step 2 and costs 2 x 3 + 2 =
  // 8.
  return std::min(step, kLastCostStep) * RiseNumber + StartNubmer;
}

std::int64_t CardConfig::CalUpLevel(std::int64_t currentLevel, std::int64_t materialNubmer,
                                    std::int64_t limitLevel, std::int64_t& useNumber) const {
  useNumber = 0;
  std::int64_t level = currentLevel;
  for (; useNumber < materialNubmer && level < limitLevel; ++level) {
    const std::int64_t cost = CalNewUpNumber(level);
    // A level that the rest of the stock can't pay in full is not bought, and that rest stays out
    // of useNumber.
    if (cost > materialNubmer - useNumber) break;
    useNumber += cost;
  }
  return level - currentLevel;
}

std::int64_t CardConfig::GetCardRiseValue(std::int64_t cardLevel, int groupLevel) const {
  // Dividing last keeps small values: 3 levels x group 5 x value 10 is 150, which gives 1, while
  // 50 / 100 first would give 0.
  return SaturatingMultiply(cardLevel, std::int64_t{groupLevel} * AttrValue) / 100;
}

const CardConfig* CardConfigCategory::GetQualityRiseConfig(int quality) const {
  return Find([&](const Row& row) { return row.RiseQualilty == quality; });
}

int CardSpecialConfig::GetFee(int /*level*/) { return 1; }

double CardSpecialConfig::GetAttrValue(int index, int level) const {
  return static_cast<double>(ValueAtLevel(AttrValueList, AttrRiseList, index, level));
}

}  // namespace idle
