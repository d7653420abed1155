#pragma once

// When the screens first offer a feature: from a map or a rebirth on, or at a level.
namespace idle::Unlocks {

inline constexpr int kHalidomMap = 1051;
inline constexpr int kEquipBarMap = 1070;
inline constexpr int kLegacyMap = 1070;
inline constexpr int kGoldenMap = 1104;
inline constexpr int kGoldenExclusiveMap = 1130;
inline constexpr int kDarkGoldMap = 1139;
inline constexpr int kDarkExclusiveMap = 1169;
inline constexpr int kHundunMap = 1174;
inline constexpr int kHundunGradeMap = 1175;

inline constexpr int kGemRebirths = 4;
inline constexpr int kRelicRebirths = 4;
inline constexpr int kWorldRebirths = 4;

inline constexpr int kMineLevel = 20'001;
inline constexpr int kInfiniteLevel = 30'001;
inline constexpr int kPetLevel = 50'000;
inline constexpr int kBabelLevel = 50'001;

}  // namespace idle::Unlocks
