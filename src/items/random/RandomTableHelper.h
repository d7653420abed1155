#pragma once

#include <cstdint>
#include <string>

#include "items/random/RandomRecord.h"

namespace idle {

// A fixed table of 100 x 100 random digits, read through a cursor.
class RandomTableHelper {
 public:
  // `FromDataFolder`, read on first use and kept.
  static const RandomTableHelper& Instance();
  // The digits of `back/back4.json`, when there is such a file.
  static RandomTableHelper FromDataFolder();
  // Anything but 10,000 digits is refused in favour of the built-in ones.
  explicit RandomTableHelper(std::string digits);

  // A value in [lower, upper), moving the cursor on; 0 for an empty range.
  int Random(int lower, int upper, RandomRecord& record) const;
  int Random(int bound, RandomRecord& record) const { return Random(0, bound, record); }

 private:
  std::int64_t ReadNumber(int length, RandomRecord& record) const;

  std::string digits_;
};

}  // namespace idle
