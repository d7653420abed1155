#pragma once

#include <cstdint>

#include "core/enums/ItemEnums.h"
#include "engine/Widgets.h"

namespace idle {

// A slot that stands on its own, outside any list. A tap chooses it for strengthening.
class StrenthBox : public Button {
 public:
  StrenthBox(Node* parent, std::string name, idle::SlotType slot);

  // A level of 0 or less leaves the text as it is.
  void SetLevel(std::int64_t level);
  void SeSelect(bool select);

  const idle::SlotType SlotType;
  bool Active = false;

 private:
  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Level{this, "Txt_Level"};
};

}  // namespace idle
