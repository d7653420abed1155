#pragma once

#include <cstdint>
#include <string>

#include "core/enums/UiEnums.h"
#include "engine/Widgets.h"
#include "items/ItemFwd.h"

namespace idle {

// The base of the cells that show one item: its name and two tags in its quality's frame.
class ItemBox : public Component {
 public:
  using Component::Component;

  // Empties the cell; `caption` says what belongs in it.
  void ShowEmpty(std::string caption = {});

  // "三阶" for red or better equipment of the ten normal parts and for an exclusive item that has
  // devoured others; otherwise empty.
  static std::string LayerTag(const Item& item);
  // Two characters that stand for an exclusive item's rune; empty without one.
  static std::string RuneTag(const ExclusiveItem& item);

  // Opens the detail dialog that fits the entry. `position` is the slot that it is worn in.
  static void OpenDetails(const BoxItemPtr& entry, ComBoxType type, int position = 0);

 protected:
  // An empty tag is hidden.
  void Show(std::string name, int quality, std::string layerTag, std::string levelTag);

 private:
  Value Quality{this, "Quality"};
  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Layer{this, "Txt_Layer"};
  Text Txt_Level{this, "Txt_Level"};
};

// A cell of the forge panels: a tap reports it to its panel, or opens the item's details.
class Box_Select : public ItemBox {
 public:
  Box_Select(Node* parent, std::string name);

  // A null entry empties the cell.
  void SetItem(BoxItemPtr item, ComBoxType type, int cycle);

  BoxItemPtr BoxItem;
  ComBoxType Type = ComBoxType::Bag;
  int Cycle = 0;

 private:
  void OnEnable() override { ShowName(); }
  void ShowName();
  void OnClick();

  Button button{this, "button"};
};

// A reward, to look at only.
class Box_Drop : public ItemBox {
 public:
  using ItemBox::ItemBox;

  void SetItem(const Item& item);
  void SetItem(std::string name, int quality, std::int64_t count);
};

// One of the choices of a gift pack.
class Gift_Item : public ItemBox {
 public:
  using ItemBox::ItemBox;

  void SetItem(BoxItemPtr box, ToggleGroup& group);

  Toggle toggle{this, "toggle"};
  BoxItemPtr BoxItem;
};

}  // namespace idle
