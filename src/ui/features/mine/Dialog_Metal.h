#pragma once

#include <cstdint>

#include "ui/shell/common/Dialog.h"

namespace idle {

struct MetalConfig;

// One metal and what it adds to the player. Hidden while none is held.
class Item_Metal : public Node {
 public:
  using Node::Node;

  // `level` is the count held, `percent` that of the metal which raises its quality.
  void SetContent(const MetalConfig& config, std::int64_t level, std::int64_t percent);

 private:
  void ShowWorth(const MetalConfig& config, std::int64_t count);

  Value Quality{this, "Quality"};
  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Level{this, "Txt_Level"};
  Text Txt_Attr_Current{this, "Txt_Attr_Current"};
  Text Txt_Attr_Rise{this, "Txt_Attr_Rise"};
  Text Txt_RisePower{this, "Txt_RisePower"};
};

// The metals that the player holds, by quality.
class Dialog_Metal : public Dialog {
 public:
  Dialog_Metal(Node* parent, std::string name);

  void Show();

 private:
  Rows<Item_Metal> items{this, "items"};
};

}  // namespace idle
