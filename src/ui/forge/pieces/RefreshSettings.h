#pragma once

#include "core/OrderedMap.h"
#include "items/ItemFwd.h"
#include "ui/shell/common/Dialog.h"

namespace idle {

// An attribute, and how many entries of it the player wants.
class Refresh_Setting_Item : public Node {
 public:
  Refresh_Setting_Item(Node* parent, std::string name, int attrId);

  // 0 when the input is no positive whole number.
  int GetCount() const;

  const int AttrId;

 private:
  Text Txt_Title{this, "Txt_Title"};
  InputField If_Count{this, "If_Count", InputField::Content::Integer};
};

// What an automatic refresh looks for and how long it goes on. It lasts while the app runs.
class RefreshSettings : public Dialog {
 public:
  RefreshSettings(Node* parent, std::string name);

  // False when nothing is wanted, and rolls are made by hand.
  bool IsAutomatic() const { return !AutoAttrDict.empty(); }
  bool Matches(const AttrEntries& entries) const;
  int RollsPerPass() const;
  int MostPasses() const { return AutoMax; }

  Signal<> OnConfirmed;

 private:
  void Awake() override;
  void Confirm();

  Rows<Refresh_Setting_Item> ItemList{this, "ItemList"};
  InputField If_Max{this, "If_Max", InputField::Content::Integer};
  Toggle Tg_Batch{this, "Tg_Batch"};
  Button Btn_Setting_OK{this, "Btn_Setting_OK"};
  OrderedMap<int, int> AutoAttrDict;  // Entries wanted, by attribute id.
  int AutoMax = 200;
};

}  // namespace idle
