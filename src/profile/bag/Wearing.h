#pragma once

#include "profile/User.h"
#include "profile/bag/Cost.h"

// Moving items between the bag and the current plans, and choosing plans. Each operation raises
// the events that make the attributes and skills follow.
namespace idle::Wearing {

inline constexpr int kPlanCount = 7;
// The free cells that the item's tab needs, or the result is BagFull.
inline constexpr int kSpareCellsToDress = 5;
inline constexpr int kSpareCellsToRecallPet = 10;

// Equipment or an exclusive item. What stood in its slot goes into the bag.
BagResult Wear(User& user, const BoxItemPtr& entry);
// `slot` is where the piece stands; an exclusive item knows its own.
BagResult TakeOff(User& user, int slot, const ItemPtr& item);

BagResult SendPetToBattle(User& user, const BoxItemPtr& entry);
BagResult RecallPet(User& user, const PetPtr& pet);

// Chooses the normal plan, and with it the skill plan and the plans linked to it.
void ChangePlan(User& user, int index);
// Sets one family's plan alone and raises nothing: the answer to ChangeEquipPlanEvent.
void SelectPlan(User& user, EquipFamily family, int index);

}  // namespace idle::Wearing
