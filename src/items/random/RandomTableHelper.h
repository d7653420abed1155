#pragma once

#include <string>

namespace idle {

// A place in the recorded digits. It is saved, so reloading the game repeats the same rolls.
struct RandomRecord {
  int x = 0;
  int y = 0;
  int v = 0;

  void Members(auto& visit) {
    visit("x", x);
    visit("y", y);
    visit("v", v);
  }
};

// A fixed table of 100 x 100 random digits, read through a cursor.
class RandomTableHelper {
 public:
  // The digits of `back/back4.json`, read on first use.
  static const RandomTableHelper& Instance();
  // Anything but 10,000 digits is refused in favour of the built-in ones.
  explicit RandomTableHelper(std::string digits);

  // A value in [lower, upper), moving the cursor on; 0 for an empty range.
  int Random(int lower, int upper, RandomRecord& record) const;
  int Random(int bound, RandomRecord& record) const { return Random(0, bound, record); }

 private:
  long long ReadNumber(int length, RandomRecord& record) const;

  std::string digits_;
};

}  // namespace idle
