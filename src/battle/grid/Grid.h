#pragma once

#include <array>
#include <limits>
#include <span>
#include <string>
#include <vector>

// Path finding on a rectangle of weighted cells. It knows nothing of the game.
namespace idle {

struct Position {
  int X = 0;
  int Y = 0;

  int GetHashCode() const;
  std::string ToString() const;

  friend bool operator==(const Position&, const Position&) = default;
  friend Position operator+(Position a, Position b) { return {a.X + b.X, a.Y + b.Y}; }
  friend Position operator-(Position a, Position b) { return {a.X - b.X, a.Y - b.Y}; }
};

// One move of a pattern; `Cost` multiplies the cost of the cell that it enters.
struct Offset {
  static constexpr float LateralCost = 1.0F;
  static constexpr float DiagonalCost = 1.4142135F;

  constexpr Offset(int x, int y)
      : X(x), Y(y), Cost(x != 0 && y != 0 ? DiagonalCost : LateralCost) {}

  int X;
  int Y;
  float Cost;
};

using MovementPattern = std::span<const Offset>;

// The order of the moves decides between equally cheap ways.
namespace MovementPatterns {
inline constexpr std::array<Offset, 4> LateralOnly{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};
inline constexpr std::array<Offset, 4> DiagonalOnly{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
inline constexpr std::array<Offset, 8> Full{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
}  // namespace MovementPatterns

// The cost of entering each cell. A cost below 1 is refused with std::out_of_range, since the
// search's estimate counts 1 a step.
class Grid {
 public:
  static constexpr float kBlocked = std::numeric_limits<float>::infinity();
  static constexpr int kNoLimit = std::numeric_limits<int>::max();

  Grid(int dimX, int dimY, float defaultCost = 1);

  const int DimX;
  const int DimY;
  const float DefaultCost;

  // Costs. A position outside the grid cannot be set and reads as blocked.
  void SetCellCost(Position position, float cost);
  void BlockCell(Position position) { SetCellCost(position, kBlocked); }
  void UnblockCell(Position position) { SetCellCost(position, DefaultCost); }
  void ClearCellCost();
  float GetCellCost(Position position) const;
  float GetCellCostUnchecked(Position position) const {
    return Weights[GetIndexUnchecked(position.X, position.Y)];
  }
  // True only for a cell that still has the default cost.
  bool IsCellNotBlock(int x, int y) const;

  // -1 outside the grid.
  int GetIndex(int x, int y) const {
    return x >= 0 && x < DimX && y >= 0 && y < DimY ? GetIndexUnchecked(x, y) : -1;
  }
  int GetIndexUnchecked(int x, int y) const { return x + y * DimX; }

  // The cheapest way, both ends included; empty when there is none.
  std::vector<Position> GetPath(Position start, Position end,
                                MovementPattern movementPattern = MovementPatterns::LateralOnly,
                                int iterationLimit = kNoLimit) const;

 private:
  std::vector<float> Weights;
};

}  // namespace idle
