/*
 * Draws the bag's cells, the worn pieces with the hero's portrait, and the names of the plans. The
 * grid and the worn display rebuild from the player's data each time they are enabled, and also
 * register a redraw with the bag.
 */
#include "ui/shell/bag/BagDisplays.h"

#include <fmt/format.h>

#include "core/PrefabHelper.h"
#include "core/events/PlayerEvents.h"
#include "game/GameProcessor.h"
#include "items/Equip.h"
#include "profile/ProfileEvents.h"
#include "profile/bag/Bag.h"
#include "profile/bag/Wearing.h"
#include "ui/shell/common/Redraw.h"
#include "ui/shell/common/Slots.h"

namespace idle {

void BagGrid::Start() {
  RedrawWithBag(*this, [this] { BuildBag(); });
}

void BagGrid::BuildBag() {
  std::vector<BoxItemPtr> cells = Player().Bag().Cells(tab_);
  items.Resize(cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) items[i].SetItem(std::move(cells[i]));
}

void WornDisplay::Start() {
  RedrawWithBag(*this, [this] { ShowEquipPanel(); });
  // A change of attributes redraws only the portrait and leaves the slots alone.
  Player().EventCenter.AddListener<UserAttrChangeEvent>(
      this, [this](const UserAttrChangeEvent&) { ShowPortrait(); });
}

void WornDisplay::ShowEquipPanel() {
  slots.Resize(Slots::kLastSpecial);
  for (int slot = 1; slot <= Slots::kLastSpecial; ++slot) {
    const auto family = slot <= Slots::kSetSize ? EquipFamily::Normal : EquipFamily::Special;
    // Init comes before Equip, because an empty slot falls back on the name that Init gives it.
    slots[slot - 1].Init(slot);
    slots[slot - 1].Equip(ValueOr(Player().CurrentPlan(family), slot));
  }
  ShowPortrait();
}

void WornDisplay::ShowPortrait() {
  Portrait.SetSprite(PrefabHelper::GetFashion(Player().FashionUpId));
}

void PlanTabs::InitPlanName(int current) {
  const auto& given = Player().PlanNameList;
  std::vector<std::string> names(Wearing::kPlanCount);
  for (int plan = 0; plan < Wearing::kPlanCount; ++plan) {
    // Plans count from 0 but are numbered from 1 for the player, so plan 0 without a given name
    // reads 方案1.
    names[plan] = ValueOr(given, plan, fmt::format("方案{}", plan + 1));
  }
  SetLabels(names);
  SelectWithoutNotify(current);
}

}  // namespace idle
