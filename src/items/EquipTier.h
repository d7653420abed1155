#pragma once

namespace idle {

// The `Cycle` column of an equipment row.
enum class EquipTier { Special = 0, Normal = 1, Red = 2, Golden = 3, DarkGold = 4, Hundun = 5 };

// The top quality of each tier from Normal on.
inline constexpr int kOrangeQuality = 5;
inline constexpr int kRedQuality = 6;
inline constexpr int kGoldenQuality = 7;
inline constexpr int kDarkGoldQuality = 8;
inline constexpr int kHundunQuality = 9;

// From these qualities on, a rolled piece or exclusive item carries a rune, and a suit as well.
inline constexpr int kLowestRuneQuality = 3;
inline constexpr int kLowestSuitQuality = 4;

}  // namespace idle
