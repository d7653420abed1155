/*
 * Grades named tiles by difficulty, links the cells into a graph and searches it with a priority
 * queue. Init has to run before GetPath and replaces the graph. The search state lives in the
 * nodes themselves, so GetPath wipes it first, and one graph serves one search at a time. The
 * returned path points into the graph and is good only until the next Init.
 */
#include "battle/pathfinding/TerrainPathfinder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "core/Log.h"
#include "core/OrderedMap.h"

namespace idle::PathFinc {
namespace {

constexpr float kStraightStep = 1;
constexpr float kDiagonalStep = 1.4F;

}  // namespace

// Without a tilemap the map stays empty: width and height are 0 and CreateMap returns no columns.
MapData::MapData(std::optional<Tilemap> tilemap, const Tiles& tiles) {
  if (tilemap) {
    tilemapTerrain = std::move(*tilemap);
    Log::Debug(fmt::format("The Size of the tilemap is {} by {}", MapWidth(), MapHeight()));
  } else {
    Log::Warning("Tilemap is not set! Could not determine map height or width!");
  }
  terrainDifficultyDict = {{tiles.deadTerrain, NodeType::blockedTerrain},
                           {tiles.grassTerrain, NodeType::easyTerrain},
                           {tiles.sandTerrain, NodeType::mediumTerrain},
                           {tiles.waterTerrain, NodeType::hardTerrain}};
  if (terrainDifficultyDict.contains("")) {
    // With an empty table CreateMap finds no match and makes every tile blocked.
    terrainDifficultyDict.clear();
    Log::Warning("Could not setup terrain difficulty!");
  }
}

TerrainMap MapData::CreateMap() const {
  TerrainMap map;
  for (const auto& tiles : tilemapTerrain) {
    auto& column = map.emplace_back();
    for (const auto& tile : tiles) {
      column.push_back(ValueOr(terrainDifficultyDict, tile, NodeType::blockedTerrain));
    }
  }
  return map;
}

Graph::Graph(const TerrainMap& map, const std::vector<Position>& allDirections)
    : nodes(map.size()) {
  for (int x = 0; x < std::ssize(map); ++x) {
    for (int y = 0; y < std::ssize(map[x]); ++y) {
      nodes[x].push_back({.PositionX = x, .PositionY = y, .Type = map[x][y]});
    }
  }
  // Links wait until every node exists, because push_back above may move a column's nodes and
  // leave pointers to them dangling. Blocked nodes get links out but none in, so a path may start
  // on blocked ground but never enter it.
  for (auto& column : nodes) {
    for (Node& node : column) {
      for (const Position step : allDirections) {
        Node* next = NodeAt(Position{node.PositionX, node.PositionY} + step);
        if (next && next->Type != NodeType::blockedTerrain) node.adjacentNodes.push_back(next);
      }
    }
  }
}

Node* Graph::NodeAt(Position position) {
  const auto [x, y] = position;
  // x is checked before nodes[x] is read, and y against that column's own length, so columns may
  // differ in height.
  const bool inside = x >= 0 && x < std::ssize(nodes) && y >= 0 && y < std::ssize(nodes[x]);
  return inside ? &nodes[x][y] : nullptr;
}

// The priority may stay: Expand sets it before queuing a node, and the start is queued alone.
void Graph::ForgetSearch() {
  for (auto& column : nodes) {
    for (Node& node : column) {
      node.costsFromStart = node.distanceFromStart = Node::kUnreached;
      node.previousNode = nullptr;
      node.explored = false;
    }
  }
}

// For cells 5 and 2 apart: 2 diagonal steps and 3 straight ones, 2.8 + 3 = 5.8.
float Graph::Distance(const Node& a, const Node& b) {
  const auto [shorter, longer] =
      std::minmax({std::abs(a.PositionX - b.PositionX), std::abs(a.PositionY - b.PositionY)});
  return kDiagonalStep * static_cast<float>(shorter) +
         kStraightStep * static_cast<float>(longer - shorter);
}

float Graph::ManhattanDistance(const Node& a, const Node& b) {
  return static_cast<float>(std::abs(a.PositionX - b.PositionX) +
                            std::abs(a.PositionY - b.PositionY));
}

void Pathfinder::Init(const TerrainMap& map, const std::vector<Position>& allDirections) {
  m_graph.emplace(map, allDirections);
}

std::vector<const Node*> Pathfinder::GetPath(Position startpos, Position goalpos,
                                             SearchAlgorithm algorithm) {
  // Throws std::bad_optional_access when Init has not run.
  m_graph.value().ForgetSearch();
  m_startNode = m_graph->NodeAt(startpos);
  m_goalNode = m_graph->NodeAt(goalpos);
  if (!m_startNode || !m_goalNode) return {};

  m_startNode->costsFromStart = m_startNode->distanceFromStart = 0;
  // A search that met its goal leaves nodes queued, so the next one needs a new queue.
  m_frontierNodes = decltype(m_frontierNodes)();
  m_frontierNodes.Enqueue(m_startNode);
  for (m_iterations = 0; !m_frontierNodes.Empty();) {
    ++m_iterations;
    Expand(*m_frontierNodes.Dequeue(), algorithm);
    if (m_frontierNodes.Contains(m_goalNode)) return TracePath();
  }
  Log::Debug(fmt::format("No Path has been found. {} iterations.", m_iterations));
  return {};
}

void Pathfinder::Expand(Node& node, SearchAlgorithm algorithm) {
  const bool weighsCosts =
      algorithm == SearchAlgorithm::Dijkstra || algorithm == SearchAlgorithm::AStar;
  node.explored = true;
  for (Node* next : node.adjacentNodes) {
    if (next->explored) continue;
    const bool queued = m_frontierNodes.Contains(next);
    const float step = Graph::Distance(node, *next);
    // The ground being left is charged, not the one entered. With 3 spent so far, a straight step
    // off medium terrain gives 3 + 1 + 2 = 6, whatever lies ahead.
    const float costs = node.costsFromStart + step + node.hazardValue();
    // Breadth-first and greedy search keep the first way found to a node; the other two replace it
    // while the node is still queued.
    if (!queued || (weighsCosts && costs < next->costsFromStart)) {
      next->previousNode = &node;
      next->costsFromStart = costs;
      next->distanceFromStart = node.distanceFromStart + step;
    }
    if (queued) continue;
    next->priority = PriorityOf(*next, algorithm);
    m_frontierNodes.Enqueue(next);
  }
}

float Pathfinder::PriorityOf(const Node& node, SearchAlgorithm algorithm) const {
  switch (algorithm) {
    case SearchAlgorithm::BreadthFirst:
      // Nodes found later get a higher number, so those found earlier leave the queue first.
      return static_cast<float>(m_iterations);  // One node is explored in each.
    case SearchAlgorithm::Dijkstra:
      return node.costsFromStart;
    case SearchAlgorithm::GreedyBestFirst:
      return Graph::ManhattanDistance(node, *m_goalNode);
    case SearchAlgorithm::AStar:
      // A goal 3 and 2 cells away with 4 spent gives 3.8 + 4 = 7.8.
      return Graph::Distance(node, *m_goalNode) + node.costsFromStart;
  }
  throw std::invalid_argument("unknown search algorithm");
}

// Needs the goal to have been queued, so that the chain of previous nodes leads back to the start.
// The start itself is left out.
std::vector<const Node*> Pathfinder::TracePath() const {
  std::vector<const Node*> path;
  for (const Node* node = m_goalNode; node != m_startNode; node = node->previousNode)
    path.push_back(node);
  std::ranges::reverse(path);
  Log::Debug(fmt::format("Path has been found in {} iterations!", m_iterations));
  Log::Debug(fmt::format("Path distance {}!", m_goalNode->distanceFromStart));
  Log::Debug(fmt::format("Path costs {}!", m_goalNode->costsFromStart));
  return path;
}

}  // namespace idle::PathFinc
