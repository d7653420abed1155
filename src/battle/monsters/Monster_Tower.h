#pragma once

#include <cstdint>

#include "battle/monsters/AMonster.h"

namespace idle {

// The keeper of a tower floor: a general on every thousandth, else a guard on every thirtieth, else
// a soldier. The floor pays, not the kill.
class Monster_Tower : public AMonster {
 public:
  Monster_Tower(std::int64_t floor, int index);

  const std::int64_t Floor;
  const int Index;  // its place among the monsters of its floor
};

}  // namespace idle
