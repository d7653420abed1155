#pragma once

#include <vector>

#include "battle/grid/Grid.h"

// A* search on a Grid, with the Manhattan distance as its estimate.
namespace idle::PathFinder {

// The cheapest way from `end` back to `start`; empty when there is none, or none within
// `iterationLimit` expansions.
std::vector<Position> FindPath(const Grid& grid, Position start, Position end,
                               MovementPattern movementPattern,
                               int iterationLimit = Grid::kNoLimit);

// Follows `cameFrom`, which is indexed like the grid, from `end` back to `start`.
std::vector<Position> ReconstructPath(const Grid& grid, Position start, Position end,
                                      const std::vector<Position>& cameFrom);

// What is known for certain of a way whose search was cut short: its end.
std::vector<Position> PartiallyReconstructPath(const Grid& grid, Position start, Position end,
                                               const std::vector<Position>& cameFrom);

float ManhattanDistance(Position p0, Position p1);

}  // namespace idle::PathFinder
