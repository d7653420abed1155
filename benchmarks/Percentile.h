#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace idle {

// The time within which 99 of 100 frames are done.
class Percentile99 {
 public:
  void Time(const auto& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    lengths_.emplace_back(std::chrono::steady_clock::now() - start);
  }

  double Microseconds() {
    std::ranges::sort(lengths_);
    return lengths_.at(lengths_.size() * 99 / 100).count();
  }

 private:
  std::vector<std::chrono::duration<double, std::micro>> lengths_;
};

}  // namespace idle
