#pragma once

#include <string_view>

#include "core/AppHelper.h"

namespace idle::AppHelper {

// The chaos tier's pity counter: its record's id, the points it needs, and the chance from then on.
inline constexpr int EquipHundun_MaxDropId = 1000001;
inline constexpr int EquipHundun_MaxCount = 8000;
inline constexpr int EquipHundun_MinRate = 100;

// A fresh random seed.
int InitSeed();
// A successor that stays the same all day and differs on the next; random for a seed below 1.
int RefreshDaySeed(int seed);
// The same number for the same text on every run and device. Saved seeds start from it.
int StableHash(std::string_view text);

// 1 while few copies have been entered in this run, which lowers the best quality by one; then 0.
int GetLossQuality();

}  // namespace idle::AppHelper
