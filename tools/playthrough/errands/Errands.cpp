/*
 * Joins the areas' errands into one list, built on the first call and then kept, and runs them in
 * that order. Dialogs are closed before each errand, so none inherits another's.
 */
#include "playthrough/errands/Errands.h"

#include "playthrough/PlayHour.h"

namespace idle {

const Errands& AllErrands() {
  static const Errands all = [] {
    Errands joined;
    // Crafting follows the forge areas because it uses their leftovers.
    for (const Errands& area : {
             GuideErrands(),
             RewardErrands(),
             BagErrands(),
             OutfitErrands(),
             SkillErrands(),
             GrowthErrands(),
             CollectionErrands(),
             PetErrands(),
             ForgeErrands(),
             ExclusiveErrands(),
             CraftingErrands(),
             HeroErrands(),
         }) {
      joined.insert(joined.end(), area.begin(), area.end());
    }
    return joined;
  }();
  return all;
}

void MakeRound(PlayHour& hour) {
  for (const Errand& errand : AllErrands()) {
    hour.CloseDialogs();
    errand.run(hour);
  }
  hour.GoTo(Page::Battle);
  hour.Rest();
}

}  // namespace idle
