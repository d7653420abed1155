#pragma once

#include "core/enums/BattleEnums.h"
#include "items/ItemFwd.h"

namespace idle {

struct EquipConfig;

// Makes equipment: settles the quality, rolls the rune and the suit, then the entries.
namespace EquipHelper {

// A `staticQuality` above 0 forces the quality; a negative `seed` means none.
EquipPtr BuildEquip(int configId, int staticQuality, int qualityRate, int seed, RuleType ruleType);
// The chaos tier, which has a quality table of its own.
EquipPtr BuildEquipCycle5(const EquipConfig& config, int staticQuality, int qualityRate, int seed);
int RandomQuanlityCycle5(double realRate);
// The fixed piece of a gift row, every entry at its best value.
EquipPtr BuildByPack(int configId);

}  // namespace EquipHelper
}  // namespace idle
