/*
 * Moves items between the bag and the user's current plans, and sets which plan is current. A
 * wear, take-off, pet dispatch or recall first checks that the item is still where the caller
 * believes it to be, then that there is room, and makes its first change after those checks, so
 * such a refusal leaves bag and plans as they were. Events and task progress follow once the move
 * has succeeded, so listeners find the finished state. The plan functions move no items; they
 * write indexes.
 */
#include "profile/bag/Wearing.h"

#include <algorithm>
#include <stdexcept>

#include "config/ConfigHelper.h"
#include "core/events/BagEvents.h"
#include "core/events/PlayerEvents.h"
#include "game/GameProcessor.h"
#include "items/BoxItem.h"
#include "items/Equip.h"
#include "items/ExclusiveItem.h"
#include "items/Pet.h"
#include "profile/TaskHelper.h"
#include "profile/bag/Bag.h"

namespace idle::Wearing {
namespace {

struct SlotRange {
  int first;
  int last;
  EquipFamily family;
};

constexpr SlotRange kSlotRanges[] = {{1, 10, EquipFamily::Normal},
                                     {11, 14, EquipFamily::Special},
                                     {21, 30, EquipFamily::Golden},
                                     {31, 40, EquipFamily::DarkGold},
                                     {41, 50, EquipFamily::Hundun}};

// The first matching range wins, so the ranges must not overlap. They leave gaps: slot 12 is
// Special, while slot 17 has no family and gives null, which callers must handle.
EquipPlan* PlanOfSlot(User& user, int slot) {
  for (const auto& [first, last, family] : kSlotRanges) {
    if (first <= slot && slot <= last) return &user.CurrentPlan(family);
  }
  return nullptr;
}

// A default BagResult counts as success. Needed reports the cells asked for, not the shortfall:
// with 3 free and 5 asked for, it says 5.
BagResult CheckSpareCells(const User& user, const Item& item, int cells) {
  const int tab = BoxItem::TabOf(item);
  if (user.GetBagIdleCount(tab) >= cells) return {};
  return {.Reason = Refusal::BagFull, .Tab = tab, .Needed = cells};
}

template <class Piece>
BagResult PutOn(User& user, const BoxItemPtr& entry, std::shared_ptr<Piece> piece,
                OrderedMap<int, std::shared_ptr<Piece>>& plan, int slot) {
  if (const auto room = CheckSpareCells(user, *piece, kSpareCellsToDress); !room) return room;
  ItemList replaced;
  // The old piece must be noted before the slot is overwritten below, or nothing would hand it to
  // the bag.
  if (plan.contains(slot)) replaced.push_back(plan.at(slot));
  // The piece that comes off may be another role's, and so need room in another tab.
  const Cost cost = Cost().Entry(entry);
  // Tried before the plan changes, because Pay runs after the slot has been filled.
  if (const auto room = user.Bag().Check(cost, replaced); !room) return room;
  plan[slot] = std::move(piece);
  return user.Bag().Pay(cost, replaced);
}

// Wearings of a part rotate through its positions. With positions {7, 8} and a record of 0, the
// count becomes 1 and picks 8; the next wearing picks 7. The plan is looked up by Part but TakeOff
// looks it up by slot, so a part and its positions must lie in one range.
BagResult WearEquipment(User& user, const BoxItemPtr& entry, const EquipPtr& equip) {
  EquipPlan* plan = PlanOfSlot(user, equip->Part);
  if (plan == nullptr || equip->Position.empty()) return {.Reason = Refusal::WrongItem};
  const int wearings = ValueOr(user.EquipRecord, equip->Part) + 1;
  const int slot = equip->Position[wearings % equip->Position.size()];
  const BagResult result = PutOn(user, entry, equip, *plan, slot);
  // Counted after success only, so that a refused attempt does not skip a position.
  if (result) user.EquipRecord[equip->Part] = wearings;
  return result;
}

BagResult WearByKind(User& user, const BoxItemPtr& entry) {
  if (const auto item = std::dynamic_pointer_cast<ExclusiveItem>(entry->Item)) {
    return PutOn(user, entry, item, user.CurrentExclusivePlan(), item->Part);
  }
  if (const auto equip = std::dynamic_pointer_cast<Equip>(entry->Item)) {
    return WearEquipment(user, entry, equip);
  }
  return {.Reason = Refusal::WrongItem};
}

// The slot must hold this very object, not an equal one. The null test on the item is needed
// because an empty slot also reads as null and would match it.
BagResult TakeFrom(User& user, auto* plan, int slot, const ItemPtr& item) {
  if (plan == nullptr || !item || ValueOr(*plan, slot) != item) {
    return {.Reason = Refusal::EntryGone};
  }
  if (const auto room = CheckSpareCells(user, *item, kSpareCellsToDress); !room) return room;
  // Holds the piece while the plan's own pointer to it is erased.
  const ItemList returned{item};
  plan->erase(slot);
  user.Bag().Receive(returned);
  return {};
}

// A bad index is a caller's error and throws, unlike the refusals above.
void CheckPlanIndex(int index) {
  if (index < 0 || index >= kPlanCount) throw std::out_of_range("no such plan");
}

}  // namespace

BagResult Wear(User& user, const BoxItemPtr& entry) {
  if (!user.Bag().Contains(entry)) return {.Reason = Refusal::EntryGone};
  if (const auto worn = WearByKind(user, entry); !worn) return worn;
  user.EventCenter.Raise(HeroUseEquipEvent{});
  TaskHelper::CheckTask(TaskType::Equip, 1);
  return {};
}

// A null item fails the cast and is then refused by TakeFrom. For an exclusive item the slot
// argument is ignored.
BagResult TakeOff(User& user, int slot, const ItemPtr& item) {
  const auto* exclusive = dynamic_cast<const ExclusiveItem*>(item.get());
  const BagResult result = exclusive != nullptr
                               ? TakeFrom(user, &user.CurrentExclusivePlan(), exclusive->Part, item)
                               : TakeFrom(user, PlanOfSlot(user, slot), slot, item);
  if (!result) return result;
  user.EventCenter.Raise(HeroUnUseEquipEvent{});
  TaskHelper::CheckTask(TaskType::Equip, 1);
  return {};
}

// Needs no room check, since the bag loses an entry. The list is full at exactly PetMax pets.
BagResult SendPetToBattle(User& user, const BoxItemPtr& entry) {
  if (!user.Bag().Contains(entry)) return {.Reason = Refusal::EntryGone};
  PetPtr pet = std::dynamic_pointer_cast<Pet>(entry->Item);
  if (!pet) return {.Reason = Refusal::WrongItem};
  if (std::ssize(user.PetList) >= ConfigHelper::PetMax) return {.Reason = Refusal::PetsFull};
  user.PetList.push_back(std::move(pet));
  user.RemoveBagItem(entry);
  user.EventCenter.Raise(HeroUseEquipEvent{});
  return {};
}

BagResult RecallPet(User& user, const PetPtr& pet) {
  const auto place = std::ranges::find(user.PetList, pet);
  if (place == user.PetList.end()) return {.Reason = Refusal::EntryGone};
  if (const auto room = CheckSpareCells(user, *pet, kSpareCellsToRecallPet); !room) return room;
  // Copied before the erase: `pet` may refer to an element of PetList, which the erase shifts or
  // destroys.
  const ItemList returned{pet};
  user.PetList.erase(place);
  user.Bag().Receive(returned);
  user.EventCenter.Raise(HeroUnUseEquipEvent{});
  return {};
}

// The normal plan goes first because its index check throws before anything else is written. The
// attribute event goes last, when the linked indexes are all in place.
void ChangePlan(User& user, int index) {
  SelectPlan(user, EquipFamily::Normal, index);
  if (user.ExclusiveSetting) user.ExclusiveIndex = index;
  for (const auto& [family, linked] : {std::pair{EquipFamily::Golden, user.EquipGoldenSetting},
                                       std::pair{EquipFamily::DarkGold, user.EquipDarkGoldSetting},
                                       std::pair{EquipFamily::Hundun, user.EquipHundunSetting}}) {
    if (!linked) continue;
    SelectPlan(user, family, index);
    GlobalBus().Raise(ChangeEquipPlanEvent{.Type = static_cast<int>(family), .Index = index});
  }
  user.SkillPanelIndex = index;
  user.EventCenter.Raise(SkillChangePlanEvent{});
  user.EventCenter.Raise(UserAttrChangeEvent{});
}

// Special has no index here: a valid call for it changes nothing.
void SelectPlan(User& user, EquipFamily family, int index) {
  CheckPlanIndex(index);
  if (family == EquipFamily::Normal) user.EquipPanelIndex = index;
  if (family == EquipFamily::Golden) user.EquipGoldenIndex = index;
  if (family == EquipFamily::DarkGold) user.EquipDarkGoldIndex = index;
  if (family == EquipFamily::Hundun) user.EquipHundunIndex = index;
}

}  // namespace idle::Wearing
