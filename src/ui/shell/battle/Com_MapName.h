#pragma once

#include <string>

#include "engine/Widgets.h"

namespace idle {

// A map's place on the world map.
struct MapNameData {
  int Id = 0;
  std::string Name{};
  Vector2 Position{-1, -1};
};

// A label of the world map: a tap announces its map.
class Com_MapName : public Node {
 public:
  Com_MapName(Node* parent, std::string name);

  void SetData(MapNameData data);
  // Shows the marker if `mapId` is this label's map.
  void ShowIcon(int mapId) { Icon.SetScale(Data.Id == mapId ? 1 : 0); }

  MapNameData Data;

 private:
  void OnClick_MapName() const;

  Button btn_MapName{this, "btn_MapName"};
  Image Icon{this, "Icon"};
};

}  // namespace idle
