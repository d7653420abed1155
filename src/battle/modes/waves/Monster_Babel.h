#pragma once

#include "battle/monsters/AMonster.h"

namespace idle {

struct MonsterBabelConfig;

// A guard of the Babel tower. Its strength follows from the floor alone, and is eased far below the
// best floor of the ranking.
class Monster_Babel : public AMonster {
 public:
  // `progress` is the floor; `type` is 1 to 3.
  Monster_Babel(int progress, int type);

 private:
  void SetAttr(const MonsterBabelConfig& row, int floor);
  void SetLateAttr(int floor);
  void SetSkill(const MonsterBabelConfig& row);
};

}  // namespace idle
