/*
 * Announces its slot for strengthening when tapped and then marks itself as chosen.
 */
#include "ui/forge/slots/StrenthBox.h"

#include "core/events/ForgeEvents.h"
#include "game/GameProcessor.h"
#include "ui/shell/common/Labels.h"

namespace idle {
namespace {

constexpr double kUnselectedAlpha = 66.0 / 255;

}  // namespace

StrenthBox::StrenthBox(Node* parent, std::string name, idle::SlotType slot)
    : Button(parent, std::move(name)), SlotType(slot) {
  Txt_Name.SetText(SlotName(slot));
  OnClick.Add([this] {
    GlobalBus().Raise(EquipStrengthSelectEvent{.Position = static_cast<int>(SlotType)});
    SeSelect(true);
  });
}

void StrenthBox::SetLevel(std::int64_t level) {
  if (level > 0) Txt_Level.SetText(ShortLevel(level));
}

// Changes this box alone. Nothing here clears the mark when another box is chosen, so the owner
// has to call it with false.
void StrenthBox::SeSelect(bool select) {
  Active = select;
  Txt_Name.SetColor(select ? "D8CAAF" : "AAAAAA");
  Txt_Name.SetAlpha(select ? 1 : kUnselectedAlpha);
}

}  // namespace idle
