/*
 * Brings units in through the player manager: one copy of the caster per cast, or as many valets
 * as are missing.
 */
#include "skills/support/Summons.h"

#include <utility>

#include "battle/PlayerManager.h"
#include "battle/units/APlayer.h"

namespace idle {

void Skill_Duplication::Do(SkillRunType /*runType*/) {
  Units().LoadDuplication(*SelfPlayer, SkillPanel);
}

// The cap is fixed here, so a bonus to the count that changes later does not alter this object.
Skill_Valet::Skill_Valet(APlayer& unit, SkillPanelPtr panel)
    : ASkill(unit, std::move(panel)),
      MaxValet(SkillPanel->EnemyMax + static_cast<int>(unit.AttributeBonus.GetAttackAttr(
                                          AttributeEnum::SkillValetCount))) {}

void Skill_Valet::Do(SkillRunType /*runType*/) {
  for (int missing = MissingValets(); missing > 0; --missing) {
    Units().LoadValet(*SelfPlayer, SkillPanel);
  }
}

// The size is cast to int so that more living valets than the cap give a negative number, which
// summons none, and not a huge unsigned one.
int Skill_Valet::MissingValets() const {
  const auto living = Units().GetValets(*SelfPlayer, *SkillPanel).size();
  return MaxValet - static_cast<int>(living);
}

}  // namespace idle
