#pragma once

#include <cstdint>
#include <string>

#include "engine/Widgets.h"

namespace idle {

// One of a set of things that each have a level: a relic, a ring, a soul ring or a bone.
class LevelCell : public Node {
 public:
  using Node::Node;

  void SetContent(std::string name, std::int64_t level);

  Toggle toggle{this, "toggle"};
  Image image_Background{this, "image_Background"};

 private:
  Text Txt_Name{this, "Txt_Name"};
  Value Txt_Level{this, "Txt_Level"};
};

}  // namespace idle
