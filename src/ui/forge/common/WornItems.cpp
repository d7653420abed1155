/*
 * Runs the cells of worn items: Init puts an item in a cell, and turning the toggle on passes that
 * item to selectEvent. ItemGrade and ItemRefresh forward the choice to the global bus as events.
 */
#include "ui/forge/common/WornItems.h"

#include "core/events/ForgeEvents.h"
#include "game/GameProcessor.h"
#include "items/Equip.h"
#include "items/ExclusiveItem.h"
#include "ui/shell/common/Labels.h"
#include "ui/shell/common/Slots.h"

namespace idle {
namespace {

template <class Event>
void Announce(const ItemPtr& item) {
  // The cast is not checked at run time, so the item must be an Equip.
  GlobalBus().Raise(Event{.Equip = std::static_pointer_cast<Equip>(item)});
}

}  // namespace

Item_Forge_Main::Item_Forge_Main(Node* parent, std::string name)
    : ItemBox(parent, std::move(name)) {
  toggle.OnValueChanged.Add([this](bool on) {
    if (on && GameItem) selectEvent(GameItem);
  });
}

void Item_Forge_Main::Init(ItemPtr item, int slot, ToggleGroup& group) {
  GameItem = std::move(item);
  toggle.SetGroup(group);
  // Clears the old choice silently, so refilling a cell does not count as a selection.
  toggle.SetOnWithoutNotify(false);
  toggle.SetInteractable(GameItem != nullptr);
  GameItem ? Refresh() : ShowEmpty(Slots::Caption(slot));
}

void Item_Forge_Main::Refresh() {
  if (!GameItem) return;
  const auto* exclusive = dynamic_cast<const ExclusiveItem*>(GameItem.get());
  // Only an exclusive item has a level to show; for others it stays 0 and the text is left empty.
  const int level = exclusive ? exclusive->GetLevel() : 0;
  Show(GameItem->Name, GameItem->GetQuality(), LayerMark(),
       level > 0 ? std::to_string(level) + "级" : "");
}

std::string LayeredPiece::LayerMark() const {
  // Casting to a reference throws for a piece that is not an Equip, and GameItem must be set;
  // Refresh checks that first.
  return LayerName(dynamic_cast<const Equip&>(*GameItem).Layer);
}

ItemGrade::ItemGrade(Node* parent, std::string name) : LayeredPiece(parent, std::move(name)) {
  selectEvent.Add(Announce<GradeSelectEvent>);
}

ItemRefresh::ItemRefresh(Node* parent, std::string name) : LayeredPiece(parent, std::move(name)) {
  selectEvent.Add(Announce<RefershSelectEvent>);
}

}  // namespace idle
