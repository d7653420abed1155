#pragma once

#include <vector>

namespace idle {

// Copies the elements of `more`, which must be another list, to the end of `list`.
template <class T, class Range>
void Append(std::vector<T>& list, const Range& more) {
  list.insert(list.end(), more.begin(), more.end());
}

}  // namespace idle
