#pragma once

#include <vector>

#include "battle/grid/Grid.h"

// A four-way A* on a grid of walkable and unwalkable cells, and the straightening of paths. The
// battle uses the finder in battle/grid instead.
namespace idle::NewAstar {

enum class DiagonalMovement {
  Always = 1,
  Never = 2,
  IfAtMostOneObstacle = 3,
  OnlyWhenNoObstacles = 4
};

struct Node {
  enum class Opened { No = 0, FromStart = 1, FromEnd = 2 };

  int x = 0;
  int y = 0;
  bool walkable = false;

  // The state of a search: f = g + h, the cost so far plus the estimate.
  Opened opened = Opened::No;
  bool closed = false;
  int f = 0;
  int g = 0;
  int h = 0;
  const Node* parent = nullptr;
};

class Grid {
 public:
  // Every cell starts unwalkable.
  Grid(int width, int height);

  bool IsInside(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
  bool IsWalkableAt(int x, int y) const { return IsInside(x, y) && nodes[y][x].walkable; }
  void SetWalkableAt(int x, int y, bool walkable) { nodes.at(y).at(x).walkable = walkable; }
  // Null outside.
  Node* GetNodeAt(int x, int y) { return IsInside(x, y) ? &nodes[y][x] : nullptr; }
  // The walkable cells left, below, right and above; never diagonal ones, whatever the setting.
  std::vector<Node*> GetNeighbors(const Node& node, DiagonalMovement diagonalMovement);
  // Forgets the last search.
  void ClearOpen();

 private:
  int width;
  int height;
  std::vector<std::vector<Node>> nodes;
};

// Searches from the start only, and stops when it touches the end.
class BiAStarFinder {
 public:
  explicit BiAStarFinder(bool allowDiagonal = false, bool dontCrossCorners = false, int weight = 1);

  // Both ends included; empty when there is no way.
  std::vector<Position> FindPath(int startX, int startY, int endX, int endY, Grid& grid) const;

 private:
  DiagonalMovement diagonalMovement;
  int weight_;
};

// The line y = k x + b through two positions. An upright one is taken as y = start.Y.
struct CorrectEquation {
  CorrectEquation(Position start, Position end);

  int GetY(int x) const;
  // -1, which is outside every grid, on a level line.
  int GetX(int y) const;

  float k = 0;
  float b = 0;
};

namespace AstarUtil {

// The corners of a path, with a shortcut wherever a straight leg meets a slanting one.
std::vector<Position> CorrectAstar(const std::vector<Position>& posList, const Grid& grid);
// Whether the straight line crosses only walkable cells.
bool CanCorrect(Position start, Position end, const Grid& grid);

}  // namespace AstarUtil
}  // namespace idle::NewAstar
