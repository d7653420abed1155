#pragma once

#include <cstddef>
#include <string>

#include "core/enums/UiEnums.h"
#include "engine/Widgets.h"
#include "items/EquipTier.h"
#include "ui/forge/common/ForgePanel.h"
#include "ui/forge/common/MaterialNeeds.h"
#include "ui/forge/common/WornItems.h"
#include "ui/shell/common/StrenthAttrItem.h"

namespace idle {

struct BoxSelectEvent;

// One family of exclusive items.
struct ExclusiveSet {
  int Cycle;
  int StartPart;
  int MinQuality;  // A main item has at least this quality, and a material item exactly.
  int StartLayer;  // The highest layer before artifacts raise it.
  const char* Name;
};

inline constexpr ExclusiveSet kHolySet{1, 15, kOrangeQuality, 2, "橙色专属"};
inline constexpr ExclusiveSet kGoldenSet{2, 1007, kGoldenQuality, 1, "金色专属"};
inline constexpr ExclusiveSet kDarkSet{3, 1013, kDarkGoldQuality, 1, "暗金专属"};

// The frame of a chosen item: its caption while it is empty, and then a cell that opens the
// details.
class Box_Ready : public Node {
 public:
  Box_Ready(Node* parent, std::string name, std::string caption);

  void Up(BoxItemPtr boxItem, int cycle);
  void Down();

 private:
  Text Txt_Name{this, "Txt_Name"};
  Box_Select BoxSelect{this, "BoxSelect"};
};

// What devouring and levelling share: the player picks a worn exclusive item (the main item) and,
// as a rule, an untouched one from the bag (the material item), and pays with it and some
// materials.
class ExclusivePanel : public ForgePanel {
 protected:
  // How many material items are listed, and as which kind of cell. A count of 0: none is needed.
  struct MaterialCells {
    std::size_t count;
    ComBoxType type;
  };

  ExclusivePanel(Node* parent, std::string name, const ExclusiveSet& set, MaterialCells cells);

  // The operation's own rules. Those without a `main` argument have SelectMain.
  virtual bool IsOffered(const ExclusiveItem& /*main*/) const { return true; }
  // May refuse the tap, and then says why.
  virtual bool Accept(const ExclusiveItem& /*main*/) const { return true; }
  virtual bool IsAtCap(const ExclusiveItem& main) const = 0;
  virtual bool IsSuitable(const ExclusiveItem& material) const = 0;
  virtual MaterialBill Bill() const = 0;
  // What to wear when no item is offered.
  virtual std::string Requirement() const { return set_.Name; }

  // Shows what the chosen items become; either may be missing.
  virtual void ShowResult() = 0;
  // Changes the main item, once it is paid for.
  virtual void Apply() = 0;
  virtual void AfterApply() = 0;

  void Load() final;
  // Shows SelectMain, with no material item chosen.
  void ShowMain();
  // Lists the main item's attributes with what they gain when it becomes `next`.
  void ShowGains(const ExclusiveItem& next);
  const ExclusiveItem* Material() const;

  const ExclusiveSet& set_;
  ExclusiveItemPtr SelectMain;
  Rows<StrenthAttrItem> AttrList{this, "AttrList"};

 private:
  void Start() final;
  void OnSelectMain(ExclusiveItemPtr item);
  void OnBoxSelect(const BoxSelectEvent& event);

  bool CanGrow() const { return SelectMain && !IsAtCap(*SelectMain); }
  bool TakesMaterial() const { return cells_.count > 0; }
  bool IsMaterial(const BoxItem& entry) const;
  void ListMaterials();
  void ShowMaterial(BoxItemPtr entry);
  void ShowCost() final;
  void OnClickOK();

  WornItems<> mainList{this, "mainList"};
  Rows<Box_Select> sourceList{this, "sourceList"};
  Text Txt_Hint{this, "Txt_Hint"};
  Box_Ready Box_Ready_Main{this, "Box_Ready_Main", "主专属"};
  Box_Ready Box_Ready_Material{this, "Box_Ready_Material", "材料专属"};
  Rows<Item_Metail_Need> metailList{this, "metailList"};
  Button Btn_OK{this, "Btn_OK"};
  MaterialCells cells_;
  BoxItemPtr SelectMaterial;
};

}  // namespace idle
