/*
 * Runs the alternative pathfinders over random mazes and small fixed maps and holds their answers
 * against the battle's own Grid. A Maze writes one layout into three maps, so the finders and the
 * reference face the same cells. The paths are first brought to one form, a list of positions that
 * begins with the start, and then checked by ExpectAWayIfThereIsOne. Straightened paths are
 * unfolded back into cells, which shows that nothing but straight runs was dropped.
 */
#include "battle/pathfinding/BiAStarFinder.h"
#include "battle/pathfinding/TerrainPathfinder.h"
#include "support/GameTest.h"

namespace idle {
namespace {

using testing::ElementsAre;
using Algorithm = PathFinc::Pathfinder::SearchAlgorithm;
using PathFinc::NodeType;
using Path = std::vector<Position>;

constexpr int kSide = 9;
constexpr Position kStart{0, 0};
// Eight steps along X but seven along Y, so a finder that mixes up the axes ends on another cell.
constexpr Position kGoal{kSide - 1, kSide - 2};

// One random layout for each finder. The battle's own finder knows the shortest way.
struct Maze {
  // The seed alone decides the layout, so the seed in a failure's trace is enough to rebuild the
  // maze.
  Maze(std::uint64_t seed, bool evenGround) {
    RandomSource random(seed);
    for (int x = 0; x < kSide; ++x) {
      for (int y = 0; y < kSide; ++y) {
        const Position at{x, y};
        // Start and goal stay open whatever the dice say. Walls may still part them, and then no
        // way is the right answer.
        const bool open = at == kStart || at == kGoal || random.Range(0, 10) >= 3;
        // Type 0 is a wall. Even ground gives open cells the one type 1, so that counting steps
        // and adding costs agree.
        terrain[x][y] = static_cast<NodeType>(!open ? 0 : evenGround ? 1 : random.Range(1, 4));
        walkable.SetWalkableAt(x, y, open);
        // The reference is told of walls alone and takes the other cells as open, while walkable
        // is set both ways.
        if (!open) reference.BlockCell(at);
      }
    }
  }

  void ExpectAWayIfThereIsOne(const Path& path, bool shortest) const {
    const Path best = reference.GetPath(kStart, kGoal);
    // Both must find a way or both none. The assertion leaves just this function, so the caller
    // goes on with its next finder.
    ASSERT_EQ(path.empty(), best.empty());
    if (path.empty()) return;
    EXPECT_EQ(path.front(), kStart);
    EXPECT_EQ(path.back(), kGoal);
    for (std::size_t i = 1; i < path.size(); ++i) {
      const Position step = path[i] - path[i - 1];
      EXPECT_EQ(std::abs(step.X) + std::abs(step.Y), 1);
      EXPECT_TRUE(walkable.IsWalkableAt(path[i].X, path[i].Y));
    }
    // The lengths are compared in cells, not in costs, and a strategy without the promise of a
    // shortest way passes with a longer one.
    EXPECT_TRUE(!shortest || path.size() == best.size());
  }

  PathFinc::TerrainMap terrain{kSide, std::vector<NodeType>(kSide)};
  NewAstar::Grid walkable{kSide, kSide};
  Grid reference{kSide, kSide};
};

// The Pathfinder's nodes leave out the start, which the checks expect in front. An empty result
// stays empty, or "no way" would look like a path of one cell.
Path WithStart(const std::vector<const PathFinc::Node*>& nodes) {
  Path path;
  for (const auto* node : nodes) path.push_back({node->PositionX, node->PositionY});
  if (!path.empty()) path.insert(path.begin(), kStart);
  return path;
}

// The cells along the legs between the corners of a four-way path.
Path Unfold(const Path& corners) {
  // Needs at least one corner; the caller skips empty paths before it gets here.
  Path cells{corners.front()};
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const Position leg = corners[i] - corners[i - 1];
    // A slanted leg yields an empty path, which cannot equal the real one. It also protects the
    // loop below: from a leg of (2,1) the step would be (1,1), which misses the corner and runs on
    // forever.
    if (leg.X != 0 && leg.Y != 0) return {};
    const Position step{std::clamp(leg.X, -1, 1), std::clamp(leg.Y, -1, 1)};
    while (cells.back() != corners[i]) cells.push_back(cells.back() + step);
  }
  return cells;
}

// Two legs in a row must lie on different axes. Corners (0,0), (2,0), (2,2) pass, while (0,0),
// (1,0), (2,0) fail because the middle one is no bend. Fewer than three corners pass.
bool TurnsAtEveryCorner(const Path& corners) {
  for (std::size_t i = 2; i < corners.size(); ++i) {
    const Position before = corners[i - 1] - corners[i - 2];
    const Position after = corners[i] - corners[i - 1];
    if ((before.X == 0) == (after.X == 0)) return false;
  }
  return true;
}

using AlternativePathfinding = GameTest;

TEST_F(AlternativePathfinding, EveryStrategyFindsAValidWayOnRandomGrids) {
  for (std::uint64_t seed = 0; seed < 100; ++seed) {
    SCOPED_TRACE(seed);
    const bool evenGround = seed % 2 == 0;
    Maze maze(seed, evenGround);
    PathFinc::Pathfinder finder;
    finder.Init(maze.terrain);
    for (const auto algorithm : {Algorithm::BreadthFirst, Algorithm::Dijkstra,
                                 Algorithm::GreedyBestFirst, Algorithm::AStar}) {
      // Breadth first counts steps and ignores the ground, so it is shortest on both kinds.
      // Dijkstra seeks the lowest cost, which means the fewest cells just where they cost the
      // same.
      const bool shortest =
          algorithm == Algorithm::BreadthFirst || (evenGround && algorithm == Algorithm::Dijkstra);
      maze.ExpectAWayIfThereIsOne(WithStart(finder.GetPath(kStart, kGoal, algorithm)), shortest);
    }
    const NewAstar::BiAStarFinder fourWay;
    // A search the other way, to the middle, whose result is dropped. The next search must not be
    // misled by what this one may have left in the grid.
    fourWay.FindPath(kGoal.X, kGoal.Y, 4, 4, maze.walkable);
    const Path path = fourWay.FindPath(kStart.X, kStart.Y, kGoal.X, kGoal.Y, maze.walkable);
    maze.ExpectAWayIfThereIsOne(path, true);
    if (path.empty()) continue;
    // A four-way path has only right angles, so straightening leaves just its corners.
    const Path corners = NewAstar::AstarUtil::CorrectAstar(path, maze.walkable);
    EXPECT_EQ(Unfold(corners), path);
    EXPECT_TRUE(TurnsAtEveryCorner(corners));
  }
}

TEST_F(AlternativePathfinding, WeighingTheCostsLeadsAroundWater) {
  const PathFinc::MapData::Tilemap tiles{{"grass", "grass", "lava"}, {"water", "grass", "lava"},
                                         {"water", "grass", "lava"}, {"water", "grass", "lava"},
                                         {"water", "grass", "lava"}, {"grass", "grass", "lava"}};
  const auto terrain = PathFinc::MapData(tiles, {"dead", "grass", "sand", "water"}).CreateMap();
  PathFinc::Pathfinder finder;
  finder.Init(terrain);

  // The straight way crosses four water cells and one of grass, the way round seven of grass. The
  // totals fit a cost of 4 for water and 2 for grass: 4 * 4 + 2 = 18 against 7 * 2 = 14.
  EXPECT_EQ(finder.GetPath(kStart, {5, 0}, Algorithm::BreadthFirst).back()->costsFromStart, 18);
  EXPECT_EQ(finder.GetPath(kStart, {5, 0}, Algorithm::Dijkstra).back()->costsFromStart, 14);
  // Lava is missing from the list of types given to MapData, and a goal on it cannot be reached.
  EXPECT_TRUE(finder.GetPath(kStart, {0, 2}, Algorithm::AStar).empty());
}

TEST(PathStraightening, KeepsRightAnglesAndCutsSlantedBendsThatAreClear) {
  NewAstar::Grid grid(5, 3);
  // Numbers the cells row by row: cell 7 is (2,1).
  for (int cell = 0; cell < 15; ++cell) grid.SetWalkableAt(cell % 5, cell / 5, true);
  const auto straighten = [&](const Path& path) {
    return NewAstar::AstarUtil::CorrectAstar(path, grid);
  };

  // The grid is wholly open, yet the corner at (2,0) must stay: a right angle is not cut into a
  // slant.
  EXPECT_EQ(straighten({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}), (Path{{0, 0}, {2, 0}, {2, 2}}));
  const Path slanted{{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 2}};
  EXPECT_THAT(straighten(slanted), ElementsAre(Position{0, 0}, Position{4, 2}));
  // (2,1) is the middle of the straight line from (0,0) to (4,2), so that cut is now refused and
  // the bend at (1,0) remains.
  grid.SetWalkableAt(2, 1, false);
  EXPECT_EQ(straighten(slanted), (Path{{0, 0}, {1, 0}, {4, 2}}));
}

}  // namespace
}  // namespace idle
