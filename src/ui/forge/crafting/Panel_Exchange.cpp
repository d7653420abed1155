/*
 * Lists the whole exchange table once, in Awake, and has the rows recount two inputs: one
 * exchangeable entry and an amount of one material. A tap that passes the check raises an
 * ExchangeEvent with the offer, and the row itself takes nothing from the bag.
 */
#include "ui/forge/crafting/Panel_Exchange.h"

#include "config/tables/goods/CraftTables.h"
#include "core/events/ForgeEvents.h"
#include "core/text/QualityConfigHelper.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "items/EquipTier.h"
#include "profile/User.h"
#include "profile/bag/Crafting.h"

namespace idle {
namespace {

std::int64_t OrangeItemsHeld() { return std::ssize(Crafting::ExchangeableEntries(Player())); }

std::string InOrange(std::string_view text) {
  return StringHelper::Colored(QualityConfigHelper::GetQualityColor(kOrangeQuality), text);
}

}  // namespace

void Item_Exchange::Check() {
  ShowTarget(Config.TargetName, Config.TargetType, Config.TargetId);
  inputs.Resize(2);
  inputs[0].SetCounts(InOrange("任意橙专属"), OrangeItemsHeld(), 1);
  inputs[1].SetCounts(InOrange(MaterialName(Config.ItemId)),
                      Player().GetMaterialCount(Config.ItemId), Config.ItemCount);
}

bool Item_Exchange::IsAffordable() const {
  // Counts afresh at the tap by the same two sources that Check displays, so the two must change
  // together.
  return OrangeItemsHeld() > 0 && Player().GetMaterialCount(Config.ItemId) >= Config.ItemCount;
}

void Item_Exchange::Craft(bool /*asManyAsPossible*/) {
  // One event per tap, whatever the flag says.
  GlobalBus().Raise(ExchangeEvent{.Config = &Config});
}

void Panel_Exchange::Awake() {
  ShowCostOn<ExchangeUIFreshEvent>(GlobalBus());
  for (const ExchangeConfig& offer : ExchangeConfigCategory::Instance().GetAll()) list.Add(offer);
}

void Panel_Exchange::ShowCost() {
  for (Item_Exchange* row : list.All()) row->Check();
}

}  // namespace idle
