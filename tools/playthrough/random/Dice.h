#pragma once

#include <iterator>

#include "engine/Random.h"

namespace idle {

// The tapper's own luck, apart from the game's.
class Dice : public RandomSource {
 public:
  using RandomSource::RandomSource;

  bool OneIn(int chances) { return Range(0, chances) == 0; }

  template <class List>
  const auto& Pick(const List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }
};

}  // namespace idle
