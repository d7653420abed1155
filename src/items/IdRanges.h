#pragma once

// The stretches of ids that the rules treat in a way of their own. The data must keep to them.
namespace idle {

struct IdRange {
  constexpr bool Holds(int id) const { return first <= id && id <= last; }

  int first;
  int last;
};

// Artifact items, and the drop groups that pay them.
inline constexpr IdRange kArtifactIds{180'001, 180'100};

// The drops that can be recycled by tier, which is their UseParam.
inline constexpr IdRange kHalidomIds{40'000'051, 41'000'000};
inline constexpr IdRange kRedStoneIds{50'000'001, 51'000'000};

// The drop groups of the special pieces, from level 1 up.
inline constexpr IdRange kSpecialPieceGroups{101, 110};
constexpr int SpecialPieceLevel(int groupId) { return groupId - kSpecialPieceGroups.first + 1; }

}  // namespace idle
