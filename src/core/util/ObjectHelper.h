/*
 * Forwards to std::swap, which exchanges the two objects in place.
 */
#pragma once

#include <utility>

namespace idle::ObjectHelper {

template <class T>
void Swap(T& a, T& b) {
  std::swap(a, b);
}

}  // namespace idle::ObjectHelper
