#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Widgets.h"

namespace idle {

// One of a set of things that each have a level: a relic, a ring, a soul ring or a bone.
class LevelCell : public Node {
 public:
  using Node::Node;

  void SetContent(std::string name, std::int64_t level);
  // A name with a line break after its second character, to fit a round cell.
  static std::string InTwoLines(std::string_view name);

  Toggle toggle{this, "toggle"};
  Image image_Background{this, "image_Background"};

 private:
  Text Txt_Name{this, "Txt_Name"};
  Value Txt_Level{this, "Txt_Level"};
};

// Such a set, of which the player picks one. None is picked at first.
class LevelCells : public Rows<LevelCell> {
 public:
  LevelCells(Node* parent, std::string name);

  Signal<int> OnSelect;

 private:
  ToggleGroup group_;
};

}  // namespace idle
