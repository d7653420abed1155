#pragma once

#include <cstdint>
#include <string>

#include "core/enums/BattleEnums.h"
#include "items/ItemFwd.h"
#include "items/drops/DropLimitHelper.h"

// The steps that the rules and the monsters share when they pay and report a reward.
namespace idle::BattleRewards {

// Hands the items, if there are any, to the bag, and gives back what it kept of them.
ItemList Give(const ItemList& items);

// A line in the battle log of a mode.
void Report(RuleType type, std::string message);
// Whether the best of the items reaches the colour from which the player wants to read of drops.
// Lines without items, such as the start of a wave, ask with none.
bool IsWorthReporting(const ItemList& items = {});

// Always positive, and the same for one player, day and wave.
int DailySeed(std::int64_t wave);
// Pays a drop group by that seed, so that a reload rolls nothing better. An id below 1 pays
// nothing.
ItemList RollDaily(int dropId, std::int64_t wave);
// The limited drops of an occasion, with no account of the map or the player's luck.
ItemList RollLimited(DropLimitType type);
// A `number` of 1 or less leaves the counts alone.
void MultiplyCounts(const ItemList& items, std::int64_t number);

}  // namespace idle::BattleRewards
