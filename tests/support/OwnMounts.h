#pragma once

#include <string>

namespace idle {

// A mount namespace of the calling thread's own, private all the way down, for a test that mounts:
// nothing mounted in it reaches the machine's mount table, not even through a shared mount, and it
// dies with the process however the test ends. Programs that the thread starts meanwhile share it.
// On leaving it the thread goes back to the machine's namespace, and to its working folder.
class OwnMountNamespace {
 public:
  OwnMountNamespace();
  OwnMountNamespace(const OwnMountNamespace&) = delete;
  OwnMountNamespace& operator=(const OwnMountNamespace&) = delete;
  ~OwnMountNamespace();

  // Why the thread has none; empty while it has.
  const std::string& Refusal() const { return refusal_; }

 private:
  void Refuse(const char* step);

  int machineNamespace_ = -1;
  int workingFolder_ = -1;
  std::string refusal_;
};

}  // namespace idle
