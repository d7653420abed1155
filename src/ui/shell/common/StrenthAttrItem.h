#pragma once

#include <string>

#include "engine/Widgets.h"

namespace idle {

// An attribute's line on every upgrade screen: its name, its value and what the next level adds.
class StrenthAttrItem : public Node {
 public:
  using Node::Node;

  // `percent` of the value follows it in brackets. A value or a rise of 0 is left blank.
  void SetContent(int attrId, double attrBase, double percent, double attrRise);
  void SetContent(int attrId, double attrBase, double attrRise);
  void SetContent(std::string name, std::string value, std::string rise);

 private:
  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Attr{this, "Txt_Attr"};
  Text Txt_Attr_Add{this, "Txt_Attr_Add"};
};

}  // namespace idle
