#pragma once

#include <chrono>
#include <string>

namespace idle {

// While it lives, a lookup of one host name in this process answers only after `lasting`, and then
// that the name is not to be had, as on a network whose name server never replies. Every other
// name is looked up as usual. There is one at a time.
class SlowLookup {
 public:
  SlowLookup(std::string host, std::chrono::milliseconds lasting);
  // Ends the lookups under way at once, and waits until each has returned.
  ~SlowLookup();
  SlowLookup(const SlowLookup&) = delete;
  SlowLookup& operator=(const SlowLookup&) = delete;

  // How many lookups of the name have begun.
  int Begun() const;
};

}  // namespace idle
