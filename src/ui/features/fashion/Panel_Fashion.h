#pragma once

#include <cstdint>

#include "engine/Widgets.h"
#include "ui/shell/common/AttrRows.h"
#include "ui/shell/common/Choices.h"

namespace idle {

struct FashionConfig;

// A part of a fashion suit, to be selected. Its name's colour says whether it can be paid for.
class Item_Fashion : public Node {
 public:
  using Node::Node;

  void Init(const FashionConfig& config);
  void SetLevel(std::int64_t level);

  Toggle toggle{this, "toggle"};
  const FashionConfig* Config = nullptr;

 private:
  Image Icon{this, "Icon"};
  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Level{this, "Txt_Level"};
};

// Raises the parts of the fashion suits with copies of their pieces. A suit has the level of its
// lowest part.
class Panel_Fashion : public Component {
 public:
  Panel_Fashion(Node* parent, std::string name);

  // Type 0 offers the first six suits and type 1 the rest, starting with the first of them.
  void Show(int type);

 private:
  void OnEnable() override { ShowSuit(CurrentSuit); }
  void ShowSuit(int suitId);
  void ShowSuitBonus();
  void ShowItem(const Item_Fashion& currentItem);

  void OnClick_Ok();
  void OnClick_Batch();

  std::int64_t PartCap() const;

  static constexpr int CountMax = 8;

  Tabs toggles{this, "toggles"};
  Choices<Item_Fashion> items{this, "items"};
  Text Txt_Suit{this, "Txt_Suit"};
  AttrRows SuitAttrList{this, "SuitAttrList"};
  Text Txt_Part{this, "Txt_Part"};
  AttrRows ItemAttrList{this, "ItemAttrList"};
  Text Txt_Fee{this, "Txt_Fee"};
  Button Btn_Ok{this, "Btn_Ok"};
  Button Btn_Batch{this, "Btn_Batch"};
  int CurrentSuit = 1;
  int selectedRow_ = 0;
};

}  // namespace idle
