#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

namespace idle {

// Another program with a lease on a file, as a file server that has lent the file to another
// machine: asked for the file, it gives it up a while later. It holds the lease from its
// construction on, where the system grants one.
class LeaseHolder {
 public:
  LeaseHolder(const std::string& path, std::chrono::milliseconds keptOnceAsked);
  LeaseHolder(const LeaseHolder&) = delete;
  LeaseHolder& operator=(const LeaseHolder&) = delete;
  ~LeaseHolder();

  // Why the system grants no lease on the file; empty while one is held.
  const std::string& Refusal() const { return refusal_; }
  // Waits until it has been asked for the file and has given it up. False when it ended without,
  // or has not within half a minute.
  bool AwaitGivenUp();
  // Waits until it has been asked for the file, as any open of it asks. False when it ended
  // without, or has not been asked within the patience given.
  bool AwaitAsked(std::chrono::milliseconds patience);

 private:
  pid_t holder_ = -1;
  // The holder tells through it that it holds the lease, that it was asked for the file, and then
  // that it gave it up.
  int news_ = -1;
  bool asked_ = false;
  std::string refusal_;
};

}  // namespace idle
