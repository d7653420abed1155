/*
 * Finds a walkable route on a grid and straightens it afterwards. FindPath runs a heuristic search
 * that keeps its state in the grid's own nodes, so one grid serves one search at a time and
 * ClearOpen must run first. CorrectAstar then reduces a path to its corners and cuts bends for as
 * long as CanCorrect finds a clear line.
 */
#include "battle/pathfinding/BiAStarFinder.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "battle/pathfinding/Heap.h"
#include "core/Numeric.h"

namespace idle::NewAstar {
namespace {

constexpr int kStraightStep = 10;
constexpr int kDiagonalStep = 15;

enum class CorrectType { Rightangle = 1, Hypotenuse = 2 };

struct ByEstimate {
  bool operator()(const Node* a, const Node* b) const { return a->f < b->f; }
};

// `end` is added by hand because the search stops before giving it a parent. The chain runs back
// to the start, whose parent is null, hence the reversal.
std::vector<Position> JoinPath(const Node& last, const Node& end) {
  std::vector<Position> path{{end.x, end.y}};
  for (const Node* node = &last; node; node = node->parent) path.push_back({node->x, node->y});
  std::ranges::reverse(path);
  return path;
}

Position Direction(Position from, Position to) {
  // Clamping reduces a leg of any length to one step: (2,2) to (5,2) gives (1,0).
  return {std::clamp(to.X - from.X, -1, 1), std::clamp(to.Y - from.Y, -1, 1)};
}

CorrectType KindOfLeg(Position a, Position b) {
  return a.X == b.X || a.Y == b.Y ? CorrectType::Rightangle : CorrectType::Hypotenuse;
}

std::vector<Position> CornersOf(const std::vector<Position>& path) {
  std::vector<Position> corners;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const bool isEnd = i == 0 || i + 1 == path.size();
    // The test for the ends comes first, which keeps i - 1 and i + 1 inside the path. From (0,0),
    // (1,0), (2,0), (2,1) the point (1,0) is dropped.
    if (isEnd || Direction(path[i - 1], path[i]) != Direction(path[i], path[i + 1])) {
      corners.push_back(path[i]);
    }
  }
  return corners;
}

// The place on the straight leg from `outer` to `bend`, farthest from the bend, that sees `target`.
std::optional<Position> FindShortcut(Position outer, Position bend, Position target,
                                     const Grid& grid) {
  // The leg must be straight: only then do single steps land exactly on `bend` and end the loop.
  for (Position from = outer; from != bend; from = from + Direction(outer, bend)) {
    if (AstarUtil::CanCorrect(from, target, grid)) return from;
  }
  return std::nullopt;
}

// Needs at least one corner, or begin() + 1 is invalid; CorrectAstar calls it with three or more.
// It returns after a single cut, since erasing invalidates the iterator and the neighbouring legs
// have changed.
bool CutOneBend(std::vector<Position>& corners, const Grid& grid) {
  for (auto bend = corners.begin() + 1; bend + 1 < corners.end(); ++bend) {
    Position outer = *(bend - 1);
    Position target = *(bend + 1);
    if (KindOfLeg(outer, *bend) == KindOfLeg(*bend, target)) continue;
    // After the swap `outer` is always the far end of the straight leg, as FindShortcut expects.
    if (KindOfLeg(outer, *bend) == CorrectType::Hypotenuse) std::swap(outer, target);
    const auto shortcut = FindShortcut(outer, *bend, target, grid);
    if (!shortcut) continue;
    // If the far end itself sees the target, the bend is not needed; otherwise it moves along the
    // straight leg.
    if (*shortcut == outer) {
      corners.erase(bend);
    } else {
      *bend = *shortcut;
    }
    return true;
  }
  return false;
}

}  // namespace

Grid::Grid(int width, int height) : width(width), height(height), nodes(height) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) nodes[y].push_back({.x = x, .y = y});
  }
}

std::vector<Node*> Grid::GetNeighbors(const Node& node, DiagonalMovement) {
  std::vector<Node*> neighbors;
  for (const Position step : {Position{-1, 0}, {0, -1}, {1, 0}, {0, 1}}) {
    const auto [x, y] = Position{node.x, node.y} + step;
    if (IsWalkableAt(x, y)) neighbors.push_back(GetNodeAt(x, y));
  }
  return neighbors;
}

void Grid::ClearOpen() {
  for (auto& row : nodes) {
    // Resets the search state but keeps position and walkability, so costs and parents of an
    // earlier search cannot leak into the next.
    for (Node& node : row) node = {.x = node.x, .y = node.y, .walkable = node.walkable};
  }
}

BiAStarFinder::BiAStarFinder(bool allowDiagonal, bool dontCrossCorners, int weight)
    : diagonalMovement(!allowDiagonal     ? DiagonalMovement::Never
                       : dontCrossCorners ? DiagonalMovement::OnlyWhenNoObstacles
                                          : DiagonalMovement::IfAtMostOneObstacle),
      weight_(weight) {}

std::vector<Position> BiAStarFinder::FindPath(int startX, int startY, int endX, int endY,
                                              Grid& grid) const {
  grid.ClearOpen();
  Node* start = grid.GetNodeAt(startX, startY);
  Node* end = grid.GetNodeAt(endX, endY);
  if (!start || !end) return {};
  start->opened = Node::Opened::FromStart;
  // The end is only marked, not expanded. It must be walkable to turn up as a neighbour, and if it
  // equals the start it is closed at once and the result is empty.
  end->opened = Node::Opened::FromEnd;

  Heap<Node*, ByEstimate> open;
  for (open.Push(start); !open.Empty();) {
    Node& node = *open.Pop();
    node.closed = true;
    for (Node* next : grid.GetNeighbors(node, diagonalMovement)) {
      if (next->closed) continue;
      if (next->opened == Node::Opened::FromEnd) return JoinPath(node, *next);
      const int g =
          node.g + (next->x == node.x || next->y == node.y ? kStraightStep : kDiagonalStep);
      const bool wasOpen = std::exchange(next->opened, Node::Opened::FromStart) != Node::Opened::No;
      // A node already waiting is changed only by a strictly cheaper route.
      if (wasOpen && g >= next->g) continue;
      next->g = g;
      // With a weight of 10, a node 3 columns and 4 rows from the end gets h = 70; at g = 10 its f
      // is 80.
      next->h = weight_ * (std::abs(next->x - endX) + std::abs(next->y - endY));
      next->f = g + next->h;
      next->parent = &node;
      // The heap orders by f, so f must be written before the node is pushed or moved.
      wasOpen ? open.UpdateItem(next) : open.Push(next);
    }
  }
  return {};
}

CorrectEquation::CorrectEquation(Position start, Position end) : b(static_cast<float>(start.Y)) {
  // A vertical line has no slope; leaving here avoids a division by zero.
  if (start.X == end.X) return;
  const auto run = static_cast<float>(start.X - end.X);
  k = static_cast<float>(start.Y - end.Y) / run;
  // For (1,2) to (5,4), k is -2 / -4 = 0.5 and b is (4 - 10) / -4 = 1.5.
  b = static_cast<float>(start.X * end.Y - start.Y * end.X) / run;
}

int CorrectEquation::GetY(int x) const { return Saturate<int>(k * static_cast<float>(x) + b); }

int CorrectEquation::GetX(int y) const {
  // A level line has no single X for a given y, so the answer is -1, a column outside the grid.
  return k == 0 ? -1 : Saturate<int>((static_cast<float>(y) - b) / k);
}

std::vector<Position> AstarUtil::CorrectAstar(const std::vector<Position>& posList,
                                              const Grid& grid) {
  auto corners = CornersOf(posList);
  while (corners.size() > 2 && CutOneBend(corners, grid)) continue;
  return corners;
}

bool AstarUtil::CanCorrect(Position start, Position end, const Grid& grid) {
  const CorrectEquation line(start, end);
  // Walking along the longer axis moves the other coordinate by at most one cell per step, so no
  // row or column of the line is skipped. Equal lengths walk along Y.
  const bool alongX = std::abs(end.X - start.X) > std::abs(end.Y - start.Y);
  const int from = alongX ? start.X : start.Y;
  const int to = alongX ? end.X : end.Y;
  // The end itself counts only on a walk toward smaller values.
  for (int at = std::min(from, to); at <= (from < to ? to - 1 : from); ++at) {
    if (!(alongX ? grid.IsWalkableAt(at, line.GetY(at)) : grid.IsWalkableAt(line.GetX(at), at)))
      return false;
  }
  return true;
}

}  // namespace idle::NewAstar
