#pragma once

#include <vector>

#include "battle/units/APlayer.h"

namespace idle {

class User;

// A unit that fights the way the player does: it pursues its target until it is blocked, and can
// follow an attack with the double hits of the player's exclusive items.
class AHero : public APlayer {
 public:
  // Casts the first double-hit skill that wins its roll, ready or not.
  void DoubleHit();

  std::vector<SkillStatePtr> DoubleHitSkillList;

 protected:
  using APlayer::APlayer;

  enum class DoubleHits { OnNewTarget, Always };

  // Casts, or steps toward the kept target, or else turns to the nearest enemy.
  float Pursue(DoubleHits doubleHits);
  // Items that share a skill add up their chances. The first whose skill is not learned ends it.
  void InitDoubleHitSkill(User& user);

 private:
  bool Cast(bool mayDoubleHit);
};

}  // namespace idle
