#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

namespace idle {

// The processor time within which 99 of 100 frames are done. By the wall clock, the slowest frames
// would be those that another program interrupted.
class Percentile99 {
 public:
  void Time(const auto& frame) {
    const auto start = std::clock();
    frame();
    lengths_.push_back(std::clock() - start);
  }

  double Microseconds() {
    std::ranges::sort(lengths_);
    return 1e6 * static_cast<double>(lengths_.at(lengths_.size() * 99 / 100)) / CLOCKS_PER_SEC;
  }

 private:
  std::vector<std::clock_t> lengths_;
};

}  // namespace idle
