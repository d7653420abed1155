#pragma once

#include <deque>
#include <string>

namespace idle {

// The last things that a round did. While it lives, a crash of the process prints it too.
class Trail {
 public:
  // `repeatWith` is the command line that plays the round again.
  explicit Trail(const std::string& repeatWith);
  Trail(const Trail&) = delete;
  Trail& operator=(const Trail&) = delete;
  ~Trail();

  void Add(const std::string& step);
  std::string Text() const;

 private:
  static void PrintAndDie(int signal);

  std::string heading_;
  std::deque<std::string> lines_;
};

}  // namespace idle
