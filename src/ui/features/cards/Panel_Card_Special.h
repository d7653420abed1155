#pragma once

#include "engine/Widgets.h"
#include "ui/shell/common/AttrRows.h"
#include "ui/shell/common/Choices.h"

namespace idle {

struct CardSpecialConfig;

// A special card and its level, to be selected.
class Item_Card_Special : public Node {
 public:
  using Node::Node;

  void SetContent(const CardSpecialConfig& config);

  Toggle toggle{this, "toggle"};
  const CardSpecialConfig* Config = nullptr;

 private:
  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Level{this, "Txt_Level"};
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

  Choices<Item_Card_Special> ItemList{this, "ItemList"};
  Text Txt_Group{this, "Txt_Group"};
  Text Txt_Title{this, "Txt_Title"};
  AttrRows AttrList{this, "AttrList"};
  Text txt_Fee{this, "txt_Fee"};
  Button Btn_Active{this, "Btn_Active"};
  int SelectId = 0;
};

}  // namespace idle
