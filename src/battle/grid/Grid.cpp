/*
 * Keeps one entering cost per cell in a flat array, row by row, and hands path questions to
 * PathFinder. Writes pass through CheckedCost, so no cost below 1 reaches the search. Units are
 * unknown here: whoever wants them avoided must raise or block their cells before asking for a
 * path.
 */
#include "battle/grid/Grid.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "battle/grid/PathFinder.h"

namespace idle {
namespace {

// Infinity passes the test, which is what lets BlockCell go through SetCellCost.
float CheckedCost(std::string_view argument, float cost) {
  if (cost < 1) {
    throw std::out_of_range(
        fmt::format("Argument {0} with value {1} is invalid. The cost of traversing a cell cannot "
                    "be less than one",
                    argument, cost));
  }
  return cost;
}

}  // namespace

int Position::GetHashCode() const {
  // Unsigned arithmetic lets large coordinates wrap without undefined behaviour. Position (1, 2)
  // gives 2 ^ 397 = 399.
  constexpr unsigned kSpread = 397;
  return static_cast<int>(static_cast<unsigned>(Y) ^ (static_cast<unsigned>(X) * kSpread));
}

std::string Position::ToString() const { return fmt::format("CellPosition: ({0}, {1})", X, Y); }

Grid::Grid(int dimX, int dimY, float defaultCost)
    : DimX(dimX),
      DimY(dimY),
      DefaultCost(CheckedCost("defaultCost", defaultCost)),
      Weights(static_cast<std::size_t>(dimX) * dimY, defaultCost) {}

void Grid::SetCellCost(Position position, float cost) {
  // Checked before the position, so a bad cost throws even for a cell off the grid.
  CheckedCost("cost", cost);
  if (const int index = GetIndex(position.X, position.Y); index >= 0) Weights[index] = cost;
}

void Grid::ClearCellCost() { std::ranges::fill(Weights, DefaultCost); }

float Grid::GetCellCost(Position position) const {
  const int index = GetIndex(position.X, position.Y);
  if (index < 0) return kBlocked;
  return Weights[index];
}

bool Grid::IsCellNotBlock(int x, int y) const {
  const int index = GetIndex(x, y);
  // A cell that is merely dearer also counts as blocked here, though the search may still cross
  // it.
  return index >= 0 && Weights[index] == DefaultCost;
}

std::vector<Position> Grid::GetPath(Position start, Position end, MovementPattern movementPattern,
                                    int iterationLimit) const {
  auto path = PathFinder::FindPath(*this, start, end, movementPattern, iterationLimit);
  // The search delivers the way from the end back to the start; callers rely on the start being
  // first.
  std::ranges::reverse(path);
  return path;
}

}  // namespace idle
