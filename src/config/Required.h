#pragma once

#include "config/Table.h"

namespace idle {

// The row that a finder gave, where the rules cannot do without one.
template <class Row>
const Row& Required(const Row* row) {
  if (row == nullptr) ThrowNoMatchingRow(Row::kRowName, "a row that the rules need");
  return *row;
}

}  // namespace idle
