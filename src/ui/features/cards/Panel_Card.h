#pragma once

#include <cstdint>

#include "engine/Widgets.h"

namespace idle {

struct CardConfig;

// An ordinary card. A tap raises it by one level.
class Item_Card : public Node {
 public:
  Item_Card(Node* parent, std::string name);

  void SetContent(const CardConfig& config);

  Signal<> OnRaised;

 private:
  void Show();
  void ShowBonus(std::int64_t effectiveLevel, int groupLevel);
  void OnPointerClick();

  Button button{this, "button"};
  Value Quality{this, "Quality"};
  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Level{this, "Txt_Level"};
  Text Txt_Limit{this, "Txt_Limit"};
  Text Txt_Attr_Current{this, "Txt_Attr_Current"};
  Text Txt_Attr_Rise{this, "Txt_Attr_Rise"};
  Text Txt_Fee{this, "Txt_Fee"};
  const CardConfig* Config = nullptr;
};

// The ordinary cards of one stage.
class Panel_Card : public Node {
 public:
  Panel_Card(Node* parent, std::string name);

  void Show(int stage);

 private:
  Rows<Item_Card> items{this, "items"};
  int Stage = 0;
};

}  // namespace idle
