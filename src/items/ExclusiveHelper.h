#pragma once

#include "items/ItemFwd.h"

// Makes exclusive items of the three families: ordinary, golden and dark.
namespace idle::ExclusiveHelper {

// Null when the row belongs to none of the families.
ExclusiveItemPtr Build(int configId, int qualityRate, int seed);
ExclusiveItemPtr BuildCycle2(int configId, int qualityRate, int seed);
ExclusiveItemPtr BuildCycle3(int configId, int qualityRate, int seed);
// The fixed item of a gift row.
ExclusiveItemPtr BuildByPack(int configId);

// The quality roll of the ordinary family.
int RandomQuanlity();

}  // namespace idle::ExclusiveHelper
