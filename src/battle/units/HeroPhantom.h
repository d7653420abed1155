#pragma once

#include "battle/units/AHero.h"

namespace idle {

// The hero's mirror image, with the name and the skills that the day's run has drawn. Its stage
// sets what share of the player's strength and skill levels it has. It acts once a second.
class HeroPhantom : public AHero {
 public:
  explicit HeroPhantom(int scale);

  // It turns to summons and clones only while the hero is hidden or dead.
  float AttackLogic() override;

 private:
  void SetAttr(const User& user);
  void SetSkill(User& user, const std::vector<int>& skillIds);

  int Scale;  // the stage
};

}  // namespace idle
