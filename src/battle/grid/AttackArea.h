#pragma once

#include <vector>

#include "battle/grid/Cell.h"
#include "core/enums/BattleEnums.h"

namespace idle {

// Every battle is fought on 7 columns by 8 rows.
inline constexpr int minX = 0;
inline constexpr int minY = 0;
inline constexpr int maxX = 6;
inline constexpr int maxY = 7;

inline bool IsOnGrid(Cell cell) {
  return cell.x >= minX && cell.x <= maxX && cell.y >= minY && cell.y <= maxY;
}

// The shape and size of what a skill reaches.
struct AttackArea {
  AttackGeometryType Shape{};
  int Dis = 0;  // of the rays, the diamond and the circle
  int Row = 0;  // of the square
  int Column = 0;
  int EnemyMax = 0;  // the length of the arc

  // The cells of the shape, in the order in which a cast strikes them. They may repeat and may lie
  // off the grid.
  std::vector<Cell> Lay(Cell self, Cell enemy) const;
};

// One step from `self` toward `enemy`, straight or diagonal.
Cell DirectionToward(Cell self, Cell enemy);

}  // namespace idle
