#pragma once

#include <cstdint>

namespace idle {

// SplitMix64: free to seed, and well mixed from the first draw even for consecutive seeds.
// The ranges are mapped here, so a seed gives the same numbers with every standard library.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : state_(seed) {}

  std::uint64_t NextBits() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
  }

  // From min up to, but without, max; min when there is nothing between them.
  int Range(int min, int max) {
    if (max <= min) return min;
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>((NextBits() >> 32) * width >> 32));
  }

  // From 0 up to, but without, 1.
  double NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

 private:
  std::uint64_t state_;
};

}  // namespace idle
