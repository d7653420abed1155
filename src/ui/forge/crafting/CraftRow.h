#pragma once

#include <string_view>

#include "engine/Widgets.h"
#include "ui/forge/common/MaterialNeeds.h"

namespace idle {

// A line of the synthesis or exchange list: the product, what it takes, and its buttons. A row only
// counts and asks; the bag carries the trade out.
class CraftRow : public Node {
 public:
  CraftRow(Node* parent, std::string name);

 protected:
  void ShowTarget(std::string_view name, int type, int id);
  // Whether the inputs are held right now.
  virtual bool IsAffordable() const = 0;
  virtual void Craft(bool asManyAsPossible) = 0;

  Rows<Item_Metail_Need> inputs{this, "inputs"};
  Button Btn_Ok_All{this, "Btn_Ok_All"};

 private:
  void OnClickOK(bool asManyAsPossible);

  Text TargetName{this, "TargetName"};
  Text Txt_Held{this, "Txt_Held"};
  Value Quality{this, "Quality"};
  Button Btn_Ok{this, "Btn_Ok"};
};

}  // namespace idle
