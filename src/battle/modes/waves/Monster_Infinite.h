#pragma once

#include "battle/monsters/AMonster.h"

namespace idle {

// A monster of the infinite mode, with one random skill for each grade of its quality.
class Monster_Infinite : public AMonster {
 public:
  // `progress` is the wave.
  Monster_Infinite(int progress, int quality);

 private:
  void SetAttr(int progress);
  void SetSkill(int progress);
  void Learn(const SkillDataPtr& record);
};

}  // namespace idle
