#pragma once

#include "battle/units/Hero.h"

namespace idle {

// The hero of the myth road. It has the player's skills, but its numbers come only from the order
// of magnitude of the player's power and from the three myth attributes, as they are at the start.
class HeroMyth : public Hero {
 public:
  HeroMyth();

  float AttackLogic() override { return Pursue(DoubleHits::Always); }

 private:
  void SetAttr(const User& user);

  int Scale;  // the powers of ten by which the player's power exceeds a billion
};

}  // namespace idle
