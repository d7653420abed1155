#pragma once

#include "ui/forge/exclusives/ExclusivePanel.h"

namespace idle {

// The names of a rune and a suit that came together.
class Item_Rune_Suit : public Node {
 public:
  using Node::Node;

  // An id of 0 stands for none.
  void SetItem(int runeId, int suitId);

 private:
  Text Txt_Rune{this, "Txt_Rune"};
  Text Txt_Suit{this, "Txt_Suit"};
};

// Has a worn exclusive item swallow another: it rises a layer and gains that one's rune and suit.
class Panel_Devour : public ExclusivePanel {
 public:
  Panel_Devour(Node* parent, std::string name, const ExclusiveSet& set);

 private:
  bool Accept(const ExclusiveItem& main) const override;
  int MaxLayer() const;
  bool IsAtCap(const ExclusiveItem& main) const override;
  bool IsSuitable(const ExclusiveItem& material) const override;
  MaterialBill Bill() const override;

  void ShowResult() override;
  void Apply() override;
  void AfterApply() override { Load(); }

  Rows<Item_Rune_Suit> ItemList{this, "ItemList"};
  Item_Rune_Suit AddItem{this, "AddItem"};
};

}  // namespace idle
