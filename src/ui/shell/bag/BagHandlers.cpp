/*
 * Turns bus events about items into calls on the bag and its rule modules, always for the current
 * player. Most results go through Report, where success is silent and a refusal is shown. Payments
 * and removals go through Require instead, which throws so that the raiser does not carry on.
 * Subscribe ties the handlers to the page.
 */
#include "ui/shell/bag/BagHandlers.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

#include "core/events/BagEvents.h"
#include "core/events/ForgeEvents.h"
#include "game/GameProcessor.h"
#include "items/BoxItem.h"
#include "items/Item.h"
#include "profile/ProfileEvents.h"
#include "profile/bag/Bag.h"
#include "profile/bag/Crafting.h"
#include "profile/bag/ItemUse.h"
#include "profile/bag/Recycling.h"
#include "profile/bag/Wearing.h"
#include "ui/shell/common/Prompts.h"

namespace idle::BagHandlers {
namespace {

void Report(const BagResult& result) {
  if (!result) Refuse(result.Text());
}

// For the requests whose raiser goes on to hand out what it paid for, and so has to be stopped.
void Require(const BagResult& result) {
  if (!result) throw std::runtime_error(result.Text());
}

void OnEquipOneEvent(const EquipOneEvent& event) {
  if (!event.BoxItem) return;
  // Wearing takes the bag entry, while taking off needs the slot and the item itself, since a worn
  // piece has no cell in the bag.
  const BagResult result = event.IsWear
                               ? Wearing::Wear(Player(), event.BoxItem)
                               : Wearing::TakeOff(Player(), event.Part, event.BoxItem->Item);
  // Returns at once, so a full bag gets this text and not a second one from Report.
  if (result.Reason == Refusal::BagFull) return Refuse("包裹空额不足了，请先清理包裹");
  Report(result);
}

void OnChangeEquipPlanEvent(const ChangeEquipPlanEvent& event) {
  const EquipFamily family{event.Type};
  // Both ends belong to the range. A family outside it is dropped without a message before Wearing
  // sees it.
  if (family < EquipFamily::Golden || family > EquipFamily::Hundun) return;
  Wearing::SelectPlan(Player(), family, event.Index);
}

void PetBattleUp(const PetBattleUpEvent& event) {
  Report(Wearing::SendPetToBattle(Player(), event.BoxItem));
}

void OnBagUseEvent(const BagUseEvent& event) {
  Report(ItemUse::Use(Player(), event.BoxItem, event.Quantity));
}

void OnSkillBookLearn(const SkillBookLearnEvent& event) {
  Report(ItemUse::LearnSkill(Player(), event.BoxItem));
}

void OnSelectGift(const SelectGiftEvent& event) {
  // The item is passed on by reference, so a null one has to end the request here.
  if (event.Item) Report(ItemUse::SelectGift(Player(), event.BoxItem, *event.Item, event.Nubmer));
}

void OnRecoveryEvent(const RecoveryEvent& event) {
  Report(Recycling::RecoverySingle(Player(), event.BoxItem, event.Quantity));
}

void OnAutoRecoveryEvent(const AutoRecoveryEvent& event) { RecoverByRules(event.RuleType); }

void OnRestoreEvent(const RestoreEvent& event) {
  const BagResult result = Recycling::Restore(Player(), event.BoxItem);
  // Two refusals have texts of their own, the second with the number of cells to keep free. The
  // rest fall through to Report.
  if (result.Reason == Refusal::GoldShort) return Refuse("金币不足5000兆");
  if (result.Reason == Refusal::BagFull) {
    return Refuse(fmt::format("请保留{}个包裹空额", result.Needed));
  }
  Report(result);
}

void OnLoseEvent(const LoseEvent& event) {
  if (event.BoxItem) Report(Player().Bag().Discard(event.BoxItem));
}

void OnEquipLockEvent(const EquipLockEvent& event) {
  if (!event.BoxItem) return;
  if (event.BoxItem->BoxId != Bag::kNoCell) {
    return Report(Player().Bag().SetLock(event.BoxItem, event.IsLock));
  }
  // A worn piece, which the bag does not hold, takes its lock along when it comes off.
  event.BoxItem->Item->IsLock = event.IsLock;
  // This branch makes no call on the bag, so it raises the change event itself.
  Player().EventCenter.Raise(BagChangedEvent{});
}

void OnBagRemove(const BagRemoveEvent& event) { Require(Player().Bag().Discard(event.BoxItem)); }

void OnSystemUse(const SystemUseEvent& event) {
  if (event.Quantity == 0) throw std::invalid_argument("a payment of nothing");
  // The sign of the quantity does not matter: -3 and 3 both pay 3 pieces. Zero has already thrown
  // above.
  Require(Player().Bag().Pay(Cost().Items(event.Type, event.ItemId, std::abs(event.Quantity))));
}

void OnCompositeEvent(const CompositeEvent& event) {
  Report(Crafting::Composite(Player(), *event.Config, event.Number));
  // Report returns after a refusal too, so the refresh goes out whether or not the composite
  // succeeded.
  GlobalBus().Raise(CompositeUIFreshEvent{});
}

void OnExchangeEvent(const ExchangeEvent& event) {
  // With nothing to exchange at all, the request ends without a message and without a refresh.
  if (Crafting::ExchangeableEntries(Player()).empty()) return;
  Report(Crafting::Exchange(Player(), *event.Config));
  GlobalBus().Raise(ExchangeUIFreshEvent{});
}

// The event types are deduced from the handlers' parameters, so a handler and its event cannot be
// paired wrongly. The fold makes one subscription per handler, in the order given.
template <class... Events>
void AddListeners(Tracked& page, void (*... handlers)(const Events&)) {
  (GlobalBus().AddListener<Events>(&page, handlers), ...);
}

}  // namespace

void Subscribe(Tracked& page) {
  AddListeners(page, OnEquipOneEvent, OnSkillBookLearn, OnRecoveryEvent, OnRestoreEvent,
               OnLoseEvent, OnAutoRecoveryEvent, OnBagUseEvent, OnBagRemove, OnCompositeEvent,
               OnSystemUse, OnSelectGift, OnEquipLockEvent, OnExchangeEvent, OnChangeEquipPlanEvent,
               PetBattleUp);
}

// Event listeners and direct callers share this path, so both get a refusal reported in the same
// way.
void RecoverByRules(RuleType ruleType) { Report(Recycling::RecoverByRules(Player(), ruleType)); }

}  // namespace idle::BagHandlers
