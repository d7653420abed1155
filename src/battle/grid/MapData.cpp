/*
 * Joins the battle grid to the units, the ground skills and the path search. For a walk, the
 * units' cells are made expensive in a cost grid, the search runs, and only the first step is
 * handed back, so a walker asks again for each step. For a cast, the cells of an AttackArea are
 * cut to the grid and freed of repeats. AStarBattleGrid is shared state: GetPath rewrites it,
 * while GetPath1 works on a copy.
 */
#include "battle/grid/MapData.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <utility>

#include "battle/PlayerManager.h"
#include "battle/units/APlayer.h"
#include "core/Lists.h"
#include "core/Log.h"
#include "game/GameProcessor.h"
#include "skills/SkillPanel.h"

namespace idle {
namespace {

// Finite, so a unit's cell can still be crossed, but dearer than any detour: the grid has 56
// cells, which at cost 1 never add up to 9999.
constexpr float kUnitCost = 9999;
constexpr float kStrictUnitCost = 9999999;

Position ToPosition(Cell cell) { return {cell.x, cell.y}; }
Cell ToCell(Position position) { return {position.X, position.Y}; }
// Must match the order in which CreateAStar fills the lists. It is not the index of Grid: cell (2,
// 3) is 2 * 8 + 3 = 19 here and 2 + 3 * 7 = 23 there.
int IndexOf(Cell cell) { return cell.x * MapData::RowCount + cell.y; }

// The two ends keep their cost, since the walker stands on one and its target usually on the
// other.
void MarkUnits(Grid& grid, Cell startPos, Cell endPos, float cost) {
  for (const auto& unit : Units().All()) {
    if (unit->Cell != startPos && unit->Cell != endPos) {
      grid.SetCellCost(ToPosition(unit->Cell), cost);
    }
  }
}

}  // namespace

void MapCell::AddSkill(std::shared_ptr<Skill_Attack_Map> skill) {
  skills.emplace_back(std::move(skill));
}

void MapCell::DoEvent() {
  // May be null when nobody stands here; the skills run all the same.
  APlayer* unit = Units().GetPlayer(cell);
  // A hit can set off a cast that lays another skill here, so the walk is over a list of its own.
  auto running = std::exchange(skills, {});
  for (SkillMapState& state : running) state.Run(unit);
  std::erase_if(running, [](const SkillMapState& state) { return state.IsOver(); });
  // Skills laid during the walk go behind the older ones and first run at the next call.
  Append(running, skills);
  skills = std::move(running);
}

void MapData::CreateAStar() {
  for (int x = 0; x < ColCount; ++x) {
    for (int y = 0; y < RowCount; ++y) {
      AllCells.push_back({x, y});
      MapCells.emplace_back(AllCells.back());
    }
  }
}

Vector2 MapData::GetWorldPosition(Cell cell) {
  return {MapStartPos.x + cell.x * CellSize.x + CellSize.x / 2,
          MapStartPos.y + cell.y * CellSize.y + CellSize.y / 2};
}

Cell MapData::GetLocalCell(Vector2 position) {
  const auto index = [](double offset, double size) {
    // Rounds to the nearest cell centre: an offset of 100 gives (100 - 36.5) / 73 = 0.87, so cell
    // 1. Nothing is clamped, so -50 gives -1. A result of GetWorldPosition must have MapStartPos
    // subtracted before it is passed in.
    return static_cast<int>(std::lrint((offset - size / 2) / size));
  };
  return {index(position.x, CellSize.x), index(position.y, CellSize.y)};
}

Vector2 MapData::GetCenterPosition(const std::vector<Cell>& list) {
  if (list.empty()) return MapStartPos;
  Cell sum;
  for (const Cell cell : list) sum = sum + cell;
  const auto count = static_cast<double>(list.size());
  const double shift = list.size() % 2 == 0 ? 0.5 : 0;
  return {MapStartPos.x + (sum.x / count + shift) * CellSize.x,
          MapStartPos.y + (sum.y / count + shift) * CellSize.y};
}

Cell MapData::GetPath(Cell startPos, Cell endPos) {
  // The commonest question by far, asked by every fighter that stands at its enemy's side.
  if (Distance(startPos, endPos) == 1 && IsOnGrid(startPos) && IsOnGrid(endPos)) return endPos;
  // Units move between calls, so the old marks must go before the new ones are set.
  AStarBattleGrid.ClearCellCost();
  MarkUnits(AStarBattleGrid, startPos, endPos, kUnitCost);
  const auto path = GetPathWithAStar(startPos, endPos);
  // Empty when both cells are the same or when no way was found; the walker then stays put.
  return path.empty() ? startPos : path.front();
}

Cell MapData::GetPath1(Cell startPos, Cell endPos) const {
  // The copy keeps the strict marks out of the shared grid, but it starts with whatever costs
  // GetPath left there.
  Grid marked = AStarBattleGrid;
  MarkUnits(marked, startPos, endPos, kStrictUnitCost);
  const auto path = marked.GetPath(ToPosition(startPos), ToPosition(endPos));
  if (path.empty()) Log::Error("寻路失败：计算出错!");
  // A path of one cell means that start and end are the same. The unit test covers `endPos` too,
  // so a walker beside an occupied target stays where it is, whereas GetPath would return the
  // target.
  if (path.size() < 2 || Units().GetPlayer(ToCell(path[1])) != nullptr) return startPos;
  return ToCell(path[1]);
}

std::vector<Cell> MapData::GetPathWithAStar(Cell curPos, Cell endPos) const {
  const auto positions = AStarBattleGrid.GetPath(ToPosition(curPos), ToPosition(endPos));
  // Must come before the size is reduced by one below, which would wrap around for an empty list.
  if (positions.empty()) {
    Log::Error("计算出错!");
    return {};
  }
  std::vector<Cell> path(positions.size() - 1);
  std::transform(positions.begin() + 1, positions.end(), path.begin(), ToCell);
  return path;
}

std::vector<Cell> MapData::GetAttackRangeCell(Cell selfCell, Cell enemyCell,
                                              const SkillPanel& skill) {
  return GetAttackRangeCell(selfCell, enemyCell,
                            AttackArea{.Shape = skill.Area,
                                       .Dis = skill.Dis,
                                       .Row = skill.Row,
                                       .Column = skill.Column,
                                       .EnemyMax = skill.EnemyMax});
}

std::vector<Cell> MapData::GetAttackRangeCell(Cell selfCell, Cell enemyCell,
                                              const AttackArea& area) {
  std::vector<Cell> cells = area.Lay(selfCell, enemyCell);
  std::bitset<std::size_t{ColCount} * RowCount> seen;
  std::size_t kept = 0;
  for (const Cell cell : cells) {
    // The grid test has to come first: (0, 8) would get index 8, which belongs to (1, 0).
    if (!IsOnGrid(cell) || seen[IndexOf(cell)]) continue;
    seen.set(IndexOf(cell));
    // Packs the list in place. `kept` never passes the cell being read, and the first of several
    // repeats stays, so the order of strikes is preserved.
    cells[kept++] = cell;
  }
  cells.resize(kept);
  return cells;
}

std::vector<Cell> MapData::GetAttackRangeCell(Cell selfCell, int attackRange,
                                              AttackGeometryType geometryType) {
  const auto lay = [&](AttackGeometryType shape) {
    return AttackArea{.Shape = shape, .Dis = attackRange}.Lay(selfCell, selfCell);
  };
  // There is no enemy to aim at, so a front row becomes all four rays and a square is centred on
  // the caster. Arc, Chase and Circle give an empty list.
  switch (geometryType) {
    case AttackGeometryType::FrontRow:
    case AttackGeometryType::Cross:
      return lay(AttackGeometryType::Cross);
    case AttackGeometryType::Square:
      return lay(AttackGeometryType::Circle);
    case AttackGeometryType::Diamond:
    case AttackGeometryType::FullBox:
      return lay(geometryType);
    default:
      return {};
  }
}

MapCell* MapData::GetMapCell(Cell cell) {
  // IsOnGrid ignores z, hence the extra test. The pointer leads into MapCells and would dangle if
  // that list ever grew.
  return IsOnGrid(cell) && cell.z == 0 ? &MapCells.at(IndexOf(cell)) : nullptr;
}

void MapData::Clear() {
  for (MapCell& mapCell : MapCells) mapCell.Clear();
}

MapData& CurrentMap() { return *Game().MapData; }

}  // namespace idle
