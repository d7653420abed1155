#pragma once

#include <string>
#include <utility>

#include "battle/grid/MapData.h"
#include "engine/Node.h"

namespace idle {

// The ground that a map screen embeds and hands to GameProcessor::LoadMap. Its units act only
// while it is on show. MapData explains the positions of the two roots' children.
class BattleField : public Component {
 public:
  BattleField(Node* parent, std::string name) : Component(parent, std::move(name)) {
    SetSize(MapData::kFieldSize);
  }

  MapData Map;
  Node PlayerRoot{this, "[PlayerRoot]"};  // a PlayerUI for each unit
  Node EffectRoot{this, "[EffectRoot]"};  // skill visuals, drawn over the units
};

}  // namespace idle
