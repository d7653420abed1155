#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/grid/Grid.h"
#include "battle/pathfinding/Heap.h"

// Path finding over terrain of varying difficulty, by one of four strategies. The battle uses the
// finder in battle/grid instead.
namespace idle::PathFinc {

// The number is what leaving such ground costs on top of the distance.
enum class NodeType { blockedTerrain = 0, easyTerrain = 1, mediumTerrain = 2, hardTerrain = 3 };

// Indexed [x][y].
using TerrainMap = std::vector<std::vector<NodeType>>;

// Reads the terrain off a map of named tiles.
class MapData {
 public:
  using Tilemap = std::vector<std::vector<std::string>>;  // [x][y]
  struct Tiles {
    std::string deadTerrain;
    std::string grassTerrain;
    std::string sandTerrain;
    std::string waterTerrain;
  };

  MapData(std::optional<Tilemap> tilemap, const Tiles& tiles);

  int MapWidth() const { return static_cast<int>(tilemapTerrain.size()); }
  int MapHeight() const { return MapWidth() > 0 ? static_cast<int>(tilemapTerrain[0].size()) : 0; }
  // A tile of an unknown kind is blocked.
  TerrainMap CreateMap() const;

 private:
  Tilemap tilemapTerrain;
  std::map<std::string, NodeType> terrainDifficultyDict;
};

struct Node {
  static constexpr float kUnreached = std::numeric_limits<float>::infinity();

  float hazardValue() const { return static_cast<float>(Type); }

  int PositionX = 0;
  int PositionY = 0;
  NodeType Type = NodeType::blockedTerrain;
  std::vector<Node*> adjacentNodes;

  // The state of a search.
  float costsFromStart = kUnreached;
  float distanceFromStart = kUnreached;
  Node* previousNode = nullptr;
  float priority = 0;
  bool explored = false;
};

// One node for each position, linked to the neighbours that are not blocked.
class Graph {
 public:
  Graph(const TerrainMap& map, const std::vector<Position>& allDirections);
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  // Null outside the map.
  Node* NodeAt(Position position);
  void ForgetSearch();

  // With diagonal steps, and without.
  static float Distance(const Node& a, const Node& b);
  static float ManhattanDistance(const Node& a, const Node& b);

 private:
  std::vector<std::vector<Node>> nodes;
};

class Pathfinder {
 public:
  enum class SearchAlgorithm { BreadthFirst = 0, Dijkstra = 1, GreedyBestFirst = 2, AStar = 3 };

  void Init(const TerrainMap& map,
            const std::vector<Position>& allDirections = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}});

  // The nodes after the start up to the goal; empty when there is no way. The search ends as soon
  // as it meets the goal, so the path is the first one found and not always the cheapest.
  std::vector<const Node*> GetPath(Position startpos, Position goalpos, SearchAlgorithm algorithm);

 private:
  struct ByPriority {
    bool operator()(const Node* a, const Node* b) const { return a->priority < b->priority; }
  };

  void Expand(Node& node, SearchAlgorithm algorithm);
  float PriorityOf(const Node& node, SearchAlgorithm algorithm) const;
  std::vector<const Node*> TracePath() const;

  std::optional<Graph> m_graph;
  Node* m_startNode = nullptr;
  Node* m_goalNode = nullptr;
  PriorityQueue<Node*, ByPriority> m_frontierNodes;
  int m_iterations = 0;
};

}  // namespace idle::PathFinc
