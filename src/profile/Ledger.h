#pragma once

#include <algorithm>
#include <cstdint>

#include "core/Numeric.h"
#include "core/OrderedMap.h"
#include "core/Records.h"

namespace idle {

// A level or a count by id.
using Ledger = OrderedMap<int, MagicData>;

inline std::int64_t TotalLevel(const Ledger& ledger) {
  std::int64_t total = 0;
  for (const auto& [id, level] : ledger) total = SaturatingAdd(total, level.Data);
  return total;
}

// 0 for an empty ledger.
inline std::int64_t LowestLevel(const Ledger& ledger) {
  std::int64_t lowest = ledger.empty() ? 0 : INT64_MAX;
  for (const auto& [id, level] : ledger) lowest = std::min(lowest, level.Data);
  return lowest;
}

}  // namespace idle
