#pragma once

#include <string_view>
#include <vector>

namespace idle {

class PlayHour;

// Something that a player sees to between fights. It may read the player and the tables, acts only
// through the hour's hands, and returns at once when there is nothing to gain.
struct Errand {
  void (*run)(PlayHour&);
  // What it reports with PlayHour::Used. Each should be used within the first year.
  std::vector<std::string_view> operations;
};
using Errands = std::vector<Errand>;

// One list for each area of the game.
Errands GuideErrands();
Errands RewardErrands();
Errands BagErrands();
Errands OutfitErrands();
Errands SkillErrands();
Errands HeroErrands();
Errands GrowthErrands();
Errands CollectionErrands();
Errands PetErrands();
Errands ForgeErrands();
Errands ExclusiveErrands();
Errands CraftingErrands();

// All of them, in the order of a round.
const Errands& AllErrands();

// Runs every errand once, on the pages.
void MakeRound(PlayHour& hour);

}  // namespace idle
