#pragma once

#include <cstdint>

// Conversions shared by the drop and upgrade rules.
namespace idle::MathHelper {

// 1 + 2 + ... + level.
std::int64_t GetSequence1(std::int64_t level);
// How many steps `rate` pays for, with a fraction: the first costs 100, each next one `rise` more.
double ConvertionDropRate(std::int64_t rate, int rise);
// How many multiples of `rate` are crossed by adding `killCount` kills to `killRecord`.
int CalOfflineDropCount(double killRecord, double killCount, double rate);
int CalRefineStone(int equipLevel, int riseStone);
// Extra copies of a kill: one per whole hundred percent, and one more by chance of the rest.
int RandomBurstMul(double rs);
// Resistance with diminishing returns: each 70 points act on what the earlier ones let through.
double CalRealResist(double val);

}  // namespace idle::MathHelper
