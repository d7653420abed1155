#pragma once

#include "engine/Widgets.h"

namespace idle {

// One floating message: a toast, or a text over a unit. Whoever shows it moves and destroys it.
class Dialog_Msg : public Node {
 public:
  using Node::Node;

  Text tmp_Msg_Content{this, "tmp_Msg_Content"};
};

}  // namespace idle
