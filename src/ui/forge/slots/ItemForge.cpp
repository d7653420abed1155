/*
 * Shows one slot with its level and turns a choice by toggle into the select event of its kind,
 * which carries the position given to Init.
 */
#include "ui/forge/slots/ItemForge.h"

#include "core/enums/ItemEnums.h"
#include "core/events/ForgeEvents.h"
#include "game/GameProcessor.h"

namespace idle {

ItemForge::ItemForge(Node* parent, std::string name) : Node(parent, std::move(name)) {
  toggle.OnValueChanged.Add([this](bool on) {
    // A row that is switched off stays silent, so a slot that loses the choice does not announce
    // itself.
    if (on) Announce();
  });
}

void ItemForge::Init(Kind type, int position, std::int64_t level, ToggleGroup& group) {
  Type = type;
  Position = position;
  Txt_Name.SetText(SlotName(position));
  SetLevel(level);
  toggle.SetGroup(group);
}

void ItemForge::SetLevel(std::int64_t level) { Txt_Level.SetText(std::to_string(level)); }

void ItemForge::Announce() const {
  switch (Type) {
    case Kind::Strengthen:
      return GlobalBus().Raise(EquipStrengthSelectEvent{.Position = Position});
    case Kind::Refine:
      return GlobalBus().Raise(EquipRefineSelectEvent{.Position = Position});
    case Kind::Reform:
      return GlobalBus().Raise(EquipReformSelectEvent{.Position = Position});
  }
}

}  // namespace idle
