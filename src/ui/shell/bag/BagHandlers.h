#pragma once

#include "core/enums/BattleEnums.h"
#include "engine/Ref.h"

// The bag page's answers to what the other screens ask of the bag. The rules are in profile/bag/;
// here a request becomes a call, and a refusal a toast.
namespace idle::BagHandlers {

// They stay subscribed on the global bus as long as `page` lives, on show or not.
void Subscribe(Tracked& page);

// Recycles what the player's rules take, and reports it in that mode's log.
void RecoverByRules(RuleType ruleType);

}  // namespace idle::BagHandlers
