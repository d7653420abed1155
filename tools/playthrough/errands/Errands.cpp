#include "playthrough/errands/Errands.h"

#include "playthrough/Session.h"

namespace idle {

const Errands& AllErrands() {
  static const Errands all = [] {
    Errands joined;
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

void MakeRound(Session& session) {
  for (const Errand& errand : AllErrands()) {
    session.CloseDialogs();
    errand.run(session);
  }
  session.GoTo(Page::Battle);
  session.Rest();
}

}  // namespace idle
