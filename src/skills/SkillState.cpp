/*
 * Ties a skill's cooldown to the logic that casts it. Each form of `Do` goes through `BeginCast`,
 * which restarts the cooldown and hands out a share of the logic, and then runs the matching cast
 * on that share.
 */
#include "skills/SkillState.h"

#include <utility>

#include "battle/units/APlayer.h"
#include "skills/ASkill.h"
#include "skills/SkillFactory.h"

namespace idle {

// `panel` is moved from first, so the later initializers must read the member `SkillPanel`, which
// is declared before them.
SkillState::SkillState(APlayer& unit, SkillPanelPtr panel, SkillPanelPtr fromSkill, int position)
    : SkillPanel(std::move(panel)),
      FromSkill(std::move(fromSkill)),
      SelfPlayer(&unit),
      Priority(position),
      Position(position),
      Rate(SkillPanel->Rate),
      skillLogic(MakeSkillLogic(unit, SkillPanel, FromSkill)) {}

SkillState::SkillState(APlayer& unit, SkillPanelPtr panel, int position)
    : SkillState(unit, std::move(panel), nullptr, position) {}

bool SkillState::IsCanUse() const { return CD <= 0 && skillLogic->IsCanUse(); }

void SkillState::Do() {
  // A local copy, because the cast may make the owner drop this state, and members cannot be read
  // after that.
  const Ref<APlayer> owner = SelfPlayer;
  Do(SkillRunType::Normal);
  if (owner) owner->SkillAfter();
}

void SkillState::Do(SkillRunType runType) { BeginCast()->Do(runType); }

void SkillState::Do(const DamageResult& hit) { BeginCast()->Do(hit); }

// The caller's share keeps the logic alive should a kill make the owner rebuild its skills.
std::shared_ptr<ASkill> SkillState::BeginCast() {
  CD = static_cast<float>(SkillPanel->CD);
  return skillLogic;
}

}  // namespace idle
