/*
 * Search holds the state of one query: the open list, the cheapest cost found for each cell and
 * the cell it was entered from. FindPath takes the most promising cell, lets Step offer its
 * neighbours a way through it, and repeats until the end itself is taken. ReconstructPath then
 * walks the `cameFrom` links backwards. Ties are settled by the order of the moves and of the open
 * list, so changing either changes which way units walk.
 */
#include "battle/grid/PathFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace idle::PathFinder {
namespace {

struct MinHeapNode {
  idle::Position Position;
  float ExpectedCost = 0;  // the cost so far plus the estimate to the end
};

// The open list. Nodes of equal cost leave in the order they came, which fixes the choice between
// equally cheap ways. The cheapest node is kept last, where it is taken without moving the rest.
class MinHeap {
 public:
  // Only a reservation: a cell is pushed again whenever a cheaper way to it turns up, so the list
  // may outgrow it.
  explicit MinHeap(std::size_t capacity) { nodes_.reserve(capacity); }

  bool HasNext() const { return !nodes_.empty(); }

  void Push(MinHeapNode node) {
    // The list falls from dear to cheap, and a new node goes in front of its equals. Pushing 7
    // into 9, 7, 5 gives 9, new 7, old 7, 5, so the old 7 leaves first.
    nodes_.insert(std::ranges::lower_bound(nodes_, node.ExpectedCost, std::greater{},
                                           &MinHeapNode::ExpectedCost),
                  node);
  }

  // Needs a node to take; ask HasNext first.
  MinHeapNode Pop() {
    const MinHeapNode head = nodes_.back();
    nodes_.pop_back();
    return head;
  }

 private:
  std::vector<MinHeapNode> nodes_;
};

// The members are initialised in the order they are declared, so `grid` must stay before
// `cellCount`, and `cellCount` before the lists sized by it.
struct Search {
  const Grid& grid;
  Position end;
  MovementPattern movementPattern;
  std::size_t cellCount = static_cast<std::size_t>(grid.DimX) * grid.DimY;
  MinHeap open{cellCount};
  std::vector<float> costSoFar = std::vector<float>(cellCount);  // 0: not reached yet
  std::vector<Position> cameFrom = std::vector<Position>(cellCount);

  // Offers every neighbour of `current` the way through it.
  void Step(Position current) {
    const float initial = costSoFar[grid.GetIndexUnchecked(current.X, current.Y)];
    for (const Offset& offset : movementPattern) {
      const Position target = current + Position{offset.X, offset.Y};
      const int index = grid.GetIndex(target.X, target.Y);
      if (index < 0) continue;
      const float cellCost = grid.GetCellCostUnchecked(target);
      // A blocked cell is never entered, but a search may start on one, since the start's own cost
      // is not charged.
      if (std::isinf(cellCost)) continue;
      const float newCost = initial + cellCost * offset.Cost;
      // Zero can mark an unreached cell because every step costs at least 1. An equally cheap
      // later way is refused, so the first one found stands.
      if (costSoFar[index] > 0 && newCost >= costSoFar[index]) continue;
      costSoFar[index] = newCost;
      cameFrom[index] = current;
      open.Push({target, newCost + ManhattanDistance(target, end)});
    }
  }
};

}  // namespace

std::vector<Position> FindPath(const Grid& grid, Position start, Position end,
                               MovementPattern movementPattern, int iterationLimit) {
  // Answered before the bounds test, so equal ends off the grid still give a path of one cell.
  if (start == end) return {start};
  if (grid.GetIndex(start.X, start.Y) < 0) return {};

  Search search{.grid = grid, .end = end, .movementPattern = movementPattern};
  search.open.Push({start, ManhattanDistance(start, end)});
  // Taking the end counts as well: reaching a direct neighbour needs a limit of 2, one for the
  // start and one for the end.
  for (; search.open.HasNext() && iterationLimit > 0; --iterationLimit) {
    const Position current = search.open.Pop().Position;
    // Tested when the end is taken, not when it is pushed, because a cheaper way to it may still
    // turn up in between.
    if (current == end) return ReconstructPath(grid, start, end, search.cameFrom);
    search.Step(current);
  }
  return {};
}

std::vector<Position> ReconstructPath(const Grid& grid, Position start, Position end,
                                      const std::vector<Position>& cameFrom) {
  std::vector<Position> path;
  path.reserve(static_cast<std::size_t>(grid.DimX) + grid.DimY);
  path.push_back(end);
  // `end` must have been reached, since unreached cells hold (0, 0) and need not lead back. The
  // start's own link is never read, which matters because a neighbour may have set it.
  while (path.back() != start) {
    path.push_back(cameFrom.at(grid.GetIndex(path.back().X, path.back().Y)));
  }
  return path;
}

std::vector<Position> PartiallyReconstructPath(const Grid& /*grid*/, Position /*start*/,
                                               Position end,
                                               const std::vector<Position>& /*cameFrom*/) {
  return {end};
}

// For lateral moves, which cost at least 1 each, this never exceeds the real cost: (0, 0) to (2,
// 1) gives 3.
float ManhattanDistance(Position p0, Position p1) {
  return static_cast<float>(std::abs(p0.X - p1.X) + std::abs(p0.Y - p1.Y));
}

}  // namespace idle::PathFinder
