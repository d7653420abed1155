#pragma once

#include "engine/Widgets.h"
#include "ui/shell/common/AttrRows.h"

namespace idle {

struct CardSpecialConfig;

// A special card and its level, to be selected.
class Item_Card_Special : public Node {
 public:
  Item_Card_Special(Node* parent, std::string name);

  void SetContent(const CardSpecialConfig& config);

  Toggle toggle{this, "toggle"};
  // Gives the card's id.
  Signal<int> CardSpecialItemSelectEvent;

 private:
  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Level{this, "Txt_Level"};
  const CardSpecialConfig* Config = nullptr;
};

// The special cards. They have no cap, and the lowest of their levels strengthens all other cards.
class Panel_Card_Special : public Node {
 public:
  Panel_Card_Special(Node* parent, std::string name);

  void Show();

 private:
  void Init();
  void SelectItem(int id);
  void OnStrong();

  Rows<Item_Card_Special> ItemList{this, "ItemList"};
  ToggleGroup cardGroup_;
  Text Txt_Group{this, "Txt_Group"};
  Text Txt_Title{this, "Txt_Title"};
  AttrRows AttrList{this, "AttrList"};
  Text txt_Fee{this, "txt_Fee"};
  Button Btn_Active{this, "Btn_Active"};
  int SelectId = 0;
};

}  // namespace idle
