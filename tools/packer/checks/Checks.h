#pragma once

#include "packer/GameData.h"

// What the game's code takes for granted about its data. Each check adds its faults to the data.
namespace idle::packer {

void CheckAll(GameData& data);

// Within one row: parallel lists, number ranges, and texts that the game has to parse.
void CheckValues(GameData& data);
// Every id names a row, an item of the stated type, or an attribute.
void CheckReferences(GameData& data);
// Bands have no gaps, and the rows that the code asks for by number exist.
void CheckCoverage(GameData& data);
// Nothing is free, and everything that a cost asks for can be had.
void CheckCosts(GameData& data);

// The rules peculiar to one topic.
void CheckItemRules(GameData& data);
void CheckEquipRules(GameData& data);
void CheckSkillRules(GameData& data);
void CheckModeRules(GameData& data);
void CheckGrowthRules(GameData& data);

}  // namespace idle::packer
