#pragma once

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

}  // namespace idle
