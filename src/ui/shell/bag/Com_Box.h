#pragma once

#include <string>

#include "ui/shell/common/ItemBoxes.h"

namespace idle {

// A cell of the bag. A tap opens the dialog that fits its item.
class Com_Box : public ItemBox {
 public:
  Com_Box(Node* parent, std::string name);

  // A null entry empties the cell; `caption` then says what belongs in it.
  void SetItem(BoxItemPtr item, std::string caption = {});
  void SetEquipPosition(int position) { EquipPosition = position; }
  void SetType(ComBoxType type) { Type = type; }

  BoxItemPtr BoxItem;

 private:
  void ShowName();
  void ShowNewMark();
  void SetLock(bool isLock) { go_Lock.SetActive(isLock); }
  void OnClick();

  Button button{this, "button"};
  Node go_Lock{this, "go_Lock"};
  Text Tag{this, "Tag"};
  // The slot that the cell stands for; 0 in the bag.
  int EquipPosition = 0;
  ComBoxType Type = ComBoxType::Bag;
};

// A place where one item is worn. While it is empty it shows its name.
class SlotBox : public Com_Box {
 public:
  using Com_Box::Com_Box;

  void Init(int slot);
  void SetPart(int part, std::string name);

  // Shows the item through an entry of its own, which is not in the bag. Null is UnEquip.
  void Equip(const ItemPtr& item);
  void UnEquip() { SetItem(nullptr, Name); }

  int Part = 0;

 private:
  std::string Name;
};

}  // namespace idle
