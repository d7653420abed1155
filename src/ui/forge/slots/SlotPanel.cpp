/*
 * Fills the rows and keeps one slot chosen; an announced choice runs through Select to Show, which
 * redraws the row, title, cost and attributes.
 */
#include "ui/forge/slots/SlotPanel.h"

#include "core/events/PlayerEvents.h"
#include "profile/User.h"
#include "ui/shell/common/Slots.h"

namespace idle {

SlotPanel::SlotPanel(Node* parent, std::string name, ItemForge::Kind kind, std::string operation)
    : ForgePanel(parent, std::move(name)), kind_(kind), operation_(std::move(operation)) {}

void SlotPanel::Start() {
  ForgePanel::Start();
  ShowCostOn<UserInfoUpdateEvent>(Player().EventCenter);
}

void SlotPanel::Load() {
  items.Resize(Slots::kSetSize);
  for (int slot = 1; slot <= Slots::kSetSize; ++slot) {
    // Slots count from 1 and rows from 0.
    items[slot - 1].Init(kind_, slot, LevelOf(slot), slotGroup_);
  }
  Show();
}

void SlotPanel::Select(int slot) {
  SelectPosition = slot;
  Show();
}

void SlotPanel::Show() {
  ItemForge& row = items[SelectPosition - 1];
  // With notice, the row would announce itself and lead back into Show.
  row.toggle.SetOnWithoutNotify(true);
  row.SetLevel(Level());
  Txt_Title.SetText(SlotName(SelectPosition) + operation_);
  ShowCost();
  ShowAttributes();
}

}  // namespace idle
