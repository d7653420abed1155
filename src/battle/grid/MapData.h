#pragma once

#include <memory>
#include <vector>

#include "battle/grid/AttackArea.h"
#include "battle/grid/Cell.h"
#include "battle/grid/Grid.h"
#include "engine/Node.h"
#include "skills/SkillMapState.h"

namespace idle {

// One square of the grid with the ground skills that lie on it.
class MapCell {
 public:
  explicit MapCell(Cell square) : cell(square) {}

  void AddSkill(std::shared_ptr<Skill_Attack_Map> skill);
  // Lets every ground skill strike whoever stands here, and drops those that are spent.
  void DoEvent();
  void Clear() { skills.clear(); }

  Cell cell;
  std::vector<SkillMapState> skills;
};

// The battle grid of one map: where its cells are drawn, how units walk over them and which of
// them a skill reaches.
//
// Positions are canvas units from the centre of the field, x to the right and y UP, and name the
// centre of the thing placed. The field is 511 x 584 units in cells of 73, so cell (0, 0), at the
// lower left, is centred on (-219, -255.5). A view whose y runs down draws position (x, y) at
// (width / 2 + x, height / 2 - y), and scales the whole field to the room it has.
class MapData : public Tracked {
 public:
  static constexpr int ColCount = maxX + 1;
  static constexpr int RowCount = maxY + 1;
  static constexpr Vector2 CellSize{73, 73};
  static constexpr Vector2 kFieldSize{CellSize.x * ColCount, CellSize.y* RowCount};
  static constexpr Vector2 MapStartPos{-kFieldSize.x / 2, -kFieldSize.y / 2};

  MapData() { CreateAStar(); }

  // Cells and positions.
  static Vector2 GetWorldPosition(Cell cell);
  // The cell under a position that is measured from the grid's lower left corner.
  static Cell GetLocalCell(Vector2 position);
  static Vector2 GetCenterPosition(const std::vector<Cell>& list);
  static Cell GetDir(Cell selfCell, Cell enemyCell) { return DirectionToward(selfCell, enemyCell); }

  // The next step toward `endPos`, or `startPos` when there is none. Units in the way are avoided
  // where possible, so the step may be taken: the walker must test it.
  Cell GetPath(Cell startPos, Cell endPos);
  // The same over the costs that the grid already has, but never a step onto a unit.
  Cell GetPath1(Cell startPos, Cell endPos) const;
  // The way after `curPos`, up to and including `endPos`.
  std::vector<Cell> GetPathWithAStar(Cell curPos, Cell endPos) const;

  // The cells of the grid that a cast from `selfCell` toward `enemyCell` reaches, each once.
  static std::vector<Cell> GetAttackRangeCell(Cell selfCell, Cell enemyCell,
                                              const SkillPanel& skill);
  static std::vector<Cell> GetAttackRangeCell(Cell selfCell, Cell enemyCell,
                                              const AttackArea& area);
  // A shape around `selfCell` alone, not cut off at the borders.
  static std::vector<Cell> GetAttackRangeCell(Cell selfCell, int attackRange,
                                              AttackGeometryType geometryType);

  // Ground skills. A cell off the grid has no MapCell.
  MapCell* GetMapCell(Cell cell);
  void Clear();

  // Column by column from the left, each from the bottom. This order breaks ties between cells.
  std::vector<Cell> AllCells;
  std::vector<MapCell> MapCells;
  Grid AStarBattleGrid{ColCount, RowCount};

 private:
  void CreateAStar();
};

// The grid of the battle that is running.
MapData& CurrentMap();

}  // namespace idle
