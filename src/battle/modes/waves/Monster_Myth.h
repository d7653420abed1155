#pragma once

#include "battle/monsters/AMonster.h"

namespace idle {

// A monster of one layer of a myth map. Its quality is that layer.
class Monster_Myth : public AMonster {
 public:
  Monster_Myth(int mapId, int quality);
};

}  // namespace idle
