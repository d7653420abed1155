#pragma once

#include "engine/Widgets.h"
#include "ui/shell/common/AttrRows.h"

namespace idle {

struct FashionSpecialConfig;
struct FashionUIFreshEvent;

// An outfit: activated once for fashion essence, and then worn for its look and a further bonus.
class Item_Fashion_Special : public Node {
 public:
  Item_Fashion_Special(Node* parent, std::string name);

  void SetItem(const FashionSpecialConfig& config);

 private:
  bool IsActivated() const;
  void Show();
  void OnActive();
  void OnUp();

  Image Icon{this, "Icon"};
  Text Txt_Name{this, "Txt_Name"};
  AttrRows AttrList{this, "AttrList"};
  Text Txt_Attr_Active{this, "Txt_Attr_Active"};
  Text Txt_Fee{this, "Txt_Fee"};
  Text Txt_Worn{this, "Txt_Worn", "出战中"};
  Button Btn_Active{this, "Btn_Active"};
  Button Btn_Up{this, "Btn_Up"};
  const FashionSpecialConfig* Config = nullptr;
};

// Lists all outfits.
class Panel_Fashion_Special : public Component {
 public:
  using Component::Component;

 private:
  void Start() override;
  void OnEnable() override { Show(); }
  void Show();
  void UIFresh(const FashionUIFreshEvent& event);

  Rows<Item_Fashion_Special> Items{this, "Items"};
};

}  // namespace idle
