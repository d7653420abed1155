#pragma once

#include "battle/units/APlayer.h"

namespace idle {

// A clone: a weaker copy of its master that lives for the skill's duration. It shares its master's
// skills, but can neither clone nor summon.
class PlayerDuplication : public APlayer {
 public:
  PlayerDuplication(APlayer& master, SkillPanelPtr skill);

  // The first action after its time is up takes it off the map, without a death.
  float DoEvent() override;

  Ref<APlayer> Master;
  SkillPanelPtr SkillPanel;
  int Life;  // seconds

 private:
  void SetAttr();
  void SetSkill();
};

}  // namespace idle
