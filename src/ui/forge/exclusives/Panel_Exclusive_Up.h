#pragma once

#include "ui/forge/exclusives/ExclusivePanel.h"

namespace idle {

// The rune that an item's levels go to, and "+1" while the next one is about to.
class Attr_Exclusive_Up : public Node {
 public:
  using Node::Node;

  // A `runeId` of 0: no level has fixed the rune yet.
  void SetContent(int runeId, int count);
  void SetUp(int runeId);

 private:
  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Value{this, "Txt_Value"};
  int RuneId = 0;
};

// Raises the level of a worn exclusive item. A level of the holy set takes a material item and adds
// its rune, and all later ones must bring the same rune; a golden level takes materials only.
class Panel_Exclusive_Up : public ExclusivePanel {
 public:
  Panel_Exclusive_Up(Node* parent, std::string name, const ExclusiveSet& set);

 private:
  bool IsOffered(const ExclusiveItem& main) const override;
  bool IsAtCap(const ExclusiveItem& main) const override;
  bool IsSuitable(const ExclusiveItem& material) const override;
  MaterialBill Bill() const override;
  std::string Requirement() const override;

  void ShowResult() override;
  void ShowRunes();
  void Apply() override;
  void AfterApply() override { ShowMain(); }

  Rows<Attr_Exclusive_Up> levelList{this, "levelList"};
};

}  // namespace idle
