/*
 * Checks how paths, attack areas and world positions are worked out on the battle grid, and how
 * units are then placed on it. The first tests ask Grid and MapData directly and need no fight.
 * The Placing tests run on the Arena fixture, where the units already standing on the field decide
 * which cells a walker or a newcomer gets. Lists of cells are compared in order, so a changed
 * search or scan order fails here even when the same cells come out.
 */
#include <stdexcept>

#include "battle/Arena.h"

namespace idle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Path = std::vector<Position>;

TEST(PathFinding, ChoosesAmongEqualWaysInAFixedOrder) {
  const Grid grid(7, 8);
  EXPECT_EQ(grid.GetPath({0, 0}, {2, 1}), (Path{{0, 0}, {1, 0}, {2, 0}, {2, 1}}));
  // Ways of equal length are settled by direction: towards {1, 1} the lower Y is taken before the
  // lower X, while towards {5, 5} the higher X comes before the higher Y.
  EXPECT_EQ(grid.GetPath({3, 3}, {1, 1}), (Path{{3, 3}, {3, 2}, {3, 1}, {2, 1}, {1, 1}}));
  EXPECT_EQ(grid.GetPath({3, 3}, {5, 5}), (Path{{3, 3}, {4, 3}, {5, 3}, {5, 4}, {5, 5}}));
  EXPECT_EQ(grid.GetPath({3, 3}, {3, 3}), (Path{{3, 3}}));
  EXPECT_EQ(grid.GetPath({0, 0}, {2, 2}, MovementPatterns::Full), (Path{{0, 0}, {1, 1}, {2, 2}}));
}

TEST(PathFinding, GoesRoundDearCellsAndGivesUpOnUnreachableOnes) {
  Grid grid(7, 8);
  grid.SetCellCost({3, 4}, 9999);
  // Straight through {3, 4} takes three steps, but the cost of 9999 makes the five steps by way of
  // column 2 cheaper.
  EXPECT_EQ(grid.GetPath({3, 3}, {3, 6}), (Path{{3, 3}, {2, 3}, {2, 4}, {2, 5}, {3, 5}, {3, 6}}));
  // The goal lies 13 lateral steps away and the limit of 3 ends the search first. The result is
  // then an empty path, not the part found so far.
  EXPECT_THAT(grid.GetPath({0, 0}, {6, 7}, MovementPatterns::LateralOnly, 3), IsEmpty());
  grid.BlockCell({3, 6});
  EXPECT_THAT(grid.GetPath({3, 3}, {3, 6}), IsEmpty());
  // Columns run from 0 to 6, so this goal is off the grid. That gives an empty path, whereas the
  // cost of 0.5 below throws.
  EXPECT_THAT(grid.GetPath({3, 3}, {7, 0}), IsEmpty());
  EXPECT_THROW(grid.SetCellCost({0, 0}, 0.5F), std::out_of_range);
}

TEST(AttackAreas, ReachTheirCellsInOrderAndStayOnTheGrid) {
  using enum AttackGeometryType;
  const struct {
    AttackArea area;
    Cell self;
    Cell enemy;
    // Cells off the grid are left out: FrontRow 4 from {3, 3} towards {5, 5} stops at {6, 6},
    // since {7, 7} does not exist. A Square of width 3 at column 6 keeps its width by taking
    // columns 6, 5 and 4. Chase gives the enemy's neighbours without the enemy's own cell, Circle
    // is laid around the attacker, and a shape value that is not handled reaches nothing.
    std::vector<Cell> reached;
  } cases[] = {
      {{Cross, 2}, {0, 0}, {0, 1}, {{0, 1}, {1, 0}, {0, 2}, {2, 0}}},
      {{FrontRow, 4}, {3, 3}, {5, 5}, {{4, 4}, {5, 5}, {6, 6}}},
      {{FrontRow, 2}, {3, 3}, {3, 3}, {{3, 3}}},
      {{Square, 0, 3, 2}, {3, 3}, {5, 6}, {{5, 6}, {5, 5}, {5, 4}, {4, 6}, {4, 5}, {4, 4}}},
      {{Square, 0, 2, 3}, {6, 4}, {6, 1}, {{6, 1}, {6, 2}, {5, 1}, {5, 2}, {4, 1}, {4, 2}}},
      {{Square, 0, 2, 3}, {0, 0}, {1, 0}, {{1, 0}, {1, 1}, {0, 0}, {0, 1}, {2, 0}, {2, 1}}},
      {{.Shape = Arc, .EnemyMax = 3}, {3, 3}, {4, 3}, {{4, 2}, {4, 3}, {4, 4}}},
      {{.Shape = Arc, .EnemyMax = 4}, {3, 3}, {3, 4}, {{4, 3}, {4, 4}, {3, 4}, {2, 4}}},
      {{.Shape = Arc, .EnemyMax = 2}, {3, 3}, {3, 0}, {{4, 4}, {3, 4}}},
      {{Diamond, 1}, {0, 0}, {3, 7}, {{3, 6}, {2, 7}, {3, 7}, {4, 7}}},
      {{Chase}, {0, 0}, {6, 3}, {{6, 4}, {6, 2}, {5, 3}}},
      {{Circle, 1}, {0, 0}, {5, 5}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
      {{FullBox}, {3, 3}, {4, 4}, MapData().AllCells},
      {{static_cast<AttackGeometryType>(6), 3}, {3, 3}, {4, 4}, {}},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(MapData::GetAttackRangeCell(each.self, each.enemy, each.area), each.reached);
  }
}

TEST(FieldPositions, AreCentredOnTheFieldAndLeadBackToTheirCells) {
  EXPECT_EQ(MapData::GetWorldPosition({0, 0}), MapData::GetWorldPosition({maxX, maxY}) * -1);
  for (const Cell cell : MapData().AllCells) {
    // GetLocalCell expects a position relative to MapStartPos, so the start is subtracted before
    // the way back.
    EXPECT_EQ(MapData::GetLocalCell(MapData::GetWorldPosition(cell) - MapData::MapStartPos), cell);
  }
}

using Placing = Arena;

TEST_F(Placing, AWalkerAvoidsUnitsButIsStillLedToASurroundedTarget) {
  Enemy({3, 4});
  EXPECT_EQ(field.Map.GetPath({3, 3}, {3, 6}), (Cell{2, 3}));
  FillGridBut({{0, 0}});
  // Every way is occupied now, so GetPath falls back to a step towards the target, although {1, 0}
  // is taken. GetPath1 has no such fallback and answers with the start cell.
  EXPECT_EQ(field.Map.GetPath({0, 0}, {2, 0}), (Cell{1, 0}));
  EXPECT_EQ(field.Map.GetPath1({0, 0}, {2, 0}), (Cell{0, 0}));
}

TEST_F(Placing, AMonsterThatFindsNoCellIsDiscardedWithItsModel) {
  FillGridBut({{2, 5}});
  const APlayer* first = Units().LoadMonster(std::make_unique<Dummy>(kEnemyGroup, 10, 0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Cell, (Cell{2, 5}));
  EXPECT_EQ(Units().LoadMonster(std::make_unique<Dummy>(kEnemyGroup, 10, 0)), nullptr);
  // One model for each cell: the monster that was turned away has left none behind under
  // PlayerRoot.
  EXPECT_EQ(field.PlayerRoot.Children().size(), field.Map.AllCells.size());
}

TEST_F(Placing, BesiegersEnterOnTheHighestFreeRowFromTheLeft) {
  FillGridBut({{0, 2}, {5, 7}, {1, 7}});
  // Row 7 wins over row 2, and within it column 1 wins over column 5.
  EXPECT_EQ(Units().LoadMonsterDefend(std::make_unique<Dummy>(kEnemyGroup, 10, 0))->Cell,
            (Cell{1, 7}));
}

TEST_F(Placing, ACorpseFreesItsCellAndDoesNotHideWhoeverTakesIt) {
  Dummy& corpse = Enemy({1, 1});
  Hit(corpse, 100);
  EXPECT_TRUE(Units().IsCellCanMove({1, 1}));
  EXPECT_EQ(Units().GetPlayer(corpse.ID), nullptr);
  // A lookup by ID passes over the dead, but a lookup by cell still finds the corpse as long as no
  // living unit stands there.
  EXPECT_EQ(Units().GetPlayer(Cell{1, 1}), &corpse);

  const Dummy& living = Enemy({1, 1});
  EXPECT_EQ(Units().GetPlayer(Cell{1, 1}), &living);
  EXPECT_THAT(Units().GetPlayersByCamp(PlayerType::Enemy, false), ElementsAre(&corpse));
}

}  // namespace
}  // namespace idle
