#pragma once

#include <cstdint>
#include <string>

#include "engine/Widgets.h"
#include "game/GameProcessor.h"
#include "ui/forge/common/ForgePanel.h"
#include "ui/forge/slots/ItemForge.h"
#include "ui/shell/common/StrenthAttrItem.h"

namespace idle {

// The frame of the panels that raise a level of an equipment slot: the ten slots, and the chosen
// one's attributes and cost. Such a level stays with the slot whatever is worn in it.
class SlotPanel : public ForgePanel {
 protected:
  static constexpr const char* kAtCap = "已满级";

  // `operation` follows the slot's name in the title.
  SlotPanel(Node* parent, std::string name, ItemForge::Kind kind, std::string operation);

  virtual std::int64_t LevelOf(int slot) const = 0;
  virtual void ShowAttributes() = 0;

  std::int64_t Level() const { return LevelOf(SelectPosition); }
  void Show();

  // Subscribes to the event by which this panel's rows announce their slot.
  template <class SelectEvent>
  void FollowChoice() {
    GlobalBus().AddListener<SelectEvent>(
        this, [this](const SelectEvent& event) { Select(event.Position); });
  }

  Rows<StrenthAttrItem> AttrList{this, "AttrList"};
  int SelectPosition = 1;

 private:
  void Start() final;
  void Load() final;
  void Select(int slot);

  Rows<ItemForge> items{this, "items"};
  ToggleGroup slotGroup_;
  Text Txt_Title{this, "Txt_Title"};
  ItemForge::Kind kind_;
  std::string operation_;
};

}  // namespace idle
