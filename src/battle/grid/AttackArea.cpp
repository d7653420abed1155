/*
 * Turns a skill's shape and size, the caster's cell and the enemy's cell into a list of cells. Lay
 * picks a helper by shape, and the helpers work on coordinates alone, without asking where units
 * stand. Only Block bends its cells back at the borders; the others run past them, so a caller
 * that needs real squares must filter.
 */
#include "battle/grid/AttackArea.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace idle {
namespace {

using Cells = std::vector<Cell>;

int Sign(int value) { return static_cast<int>(value > 0) - static_cast<int>(value < 0); }

// The first cell is one step away, so `from` itself is left out: (2, 2) with direction (1, 0) and
// length 3 gives (3, 2), (4, 2), (5, 2).
Cells Ray(Cell from, Cell direction, int length) {
  Cells cells;
  for (int k = 0; k < length; ++k) {
    from = from + direction;
    cells.push_back(from);
  }
  return cells;
}

// Goes outward ring by ring, so nearer cells come first; the centre is left out.
Cells Cross(Cell centre, int reach) {
  Cells cells;
  for (int k = 1; k <= reach; ++k) {
    cells.insert(cells.end(), {centre + Cell{0, k}, centre + Cell{0, -k}, centre + Cell{-k, 0},
                               centre + Cell{k, 0}});
  }
  return cells;
}

// What a block would lose over a border, it gains on the far side of the enemy.
int Fold(int value, int enemy, int max) {
  // With the enemy at 5 and max 6, 7 becomes 5 + 6 - 7 = 4; with the enemy at 1, -1 becomes 2.
  if (value > max) value = enemy + max - value;
  return value < 0 ? enemy - value : value;
}

Cells Block(Cell self, Cell enemy, int columns, int rows) {
  // The block starts on the enemy and grows toward the caster's side; on a tie it grows right or
  // up.
  const int xStep = enemy.x <= self.x ? 1 : -1;
  const int yStep = enemy.y <= self.y ? 1 : -1;
  Cells cells;
  for (int i = 0; i < columns; ++i) {
    for (int j = 0; j < rows; ++j) {
      cells.push_back(
          {Fold(enemy.x + i * xStep, enemy.x, maxX), Fold(enemy.y + j * yStep, enemy.y, maxY)});
    }
  }
  return cells;
}

Cells Around(Cell centre, int reach, bool diamond) {
  Cells cells;
  for (int i = -reach; i <= reach; ++i) {
    const int halfWidth = diamond ? reach - std::abs(i) : reach;
    for (int j = -halfWidth; j <= halfWidth; ++j) cells.push_back(centre + Cell{j, i});
  }
  return cells;
}

// An enemy that is no neighbour counts as north; an even arc has its extra cell clockwise.
Cells Arc(Cell self, Cell enemy, int length) {
  static constexpr std::array<Cell, 8> kClockwise{
      {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};
  constexpr int kSides = kClockwise.size();
  // A failed find yields 8, which the remainder below turns into 0, north.
  const auto side =
      static_cast<int>(std::ranges::find(kClockwise, enemy - self) - kClockwise.begin());
  Cells cells;
  for (int k = 0; k < length; ++k) {
    // Runs counterclockwise: side 0 and length 3 give 1, 0, -1, and -1 wraps to 7, the north-west.
    const int index = (side + length / 2 - k) % kSides;
    cells.push_back(self + kClockwise.at((index + kSides) % kSides));
  }
  return cells;
}

}  // namespace

Cell DirectionToward(Cell self, Cell enemy) {
  return {Sign(enemy.x - self.x), Sign(enemy.y - self.y), enemy.z - self.z};
}

std::vector<Cell> AttackArea::Lay(Cell self, Cell enemy) const {
  switch (Shape) {
    case AttackGeometryType::FrontRow:
      return Ray(self, DirectionToward(self, enemy), Dis);
    case AttackGeometryType::Cross:
      return Cross(self, Dis);
    case AttackGeometryType::Square:
      return Block(self, enemy, Column, Row);
    case AttackGeometryType::Diamond:
      return Around(enemy, Dis, /*diamond=*/true);
    case AttackGeometryType::FullBox:
      // With both cells at the origin the steps are +1 and nothing needs folding, so this is the
      // whole grid.
      return Block({}, {}, maxX + 1, maxY + 1);
    case AttackGeometryType::Arc:
      return Arc(self, enemy, EnemyMax);
    case AttackGeometryType::Chase:
      return Cross(enemy, 1);
    case AttackGeometryType::Circle:
      return Around(self, Dis, /*diamond=*/false);
  }
  return {};
}

}  // namespace idle
