#pragma once

#include <cstdint>

#include "engine/Widgets.h"

namespace idle {

// An equipment slot and its level in the strengthen, refine or reform panel. Switching it on
// announces the choice on the global bus.
class ItemForge : public Node {
 public:
  enum class Kind { Strengthen = 1, Refine = 2, Reform = 3 };

  ItemForge(Node* parent, std::string name);

  void Init(Kind type, int position, std::int64_t level, ToggleGroup& group);
  void SetLevel(std::int64_t level);

  Toggle toggle{this, "toggle"};

 private:
  void Announce() const;

  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Level{this, "Txt_Level"};
  Kind Type = Kind::Strengthen;
  int Position = -1;
};

}  // namespace idle
