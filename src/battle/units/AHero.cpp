/*
 * Spends a pursuing unit's turn on a cast, a step or a wait, and returns the seconds until the
 * next one. Pursue tries the kept target first and the nearest enemy second, and both tries cast
 * through Cast, which may add a double hit. InitDoubleHitSkill has to fill the list before any
 * double hit can happen.
 */
#include "battle/units/AHero.h"

#include <algorithm>
#include <memory>

#include "battle/units/SkillLoadout.h"
#include "config/tables/combat/SkillTables.h"
#include "core/events/UnitEvents.h"
#include "items/ExclusiveItem.h"
#include "items/random/RandomHelper.h"
#include "profile/SkillData.h"
#include "profile/User.h"
#include "skills/SkillPanel.h"
#include "skills/SkillState.h"

namespace idle {

float AHero::Pursue(DoubleHits doubleHits) {
  APlayer* target = CalcEnemy();
  if (Cast(doubleHits == DoubleHits::Always)) return AttckSpeed;
  if (target != nullptr) {
    if (StepToward(*target)) return MoveSpeed;
    // The step was blocked, so the old target loses its attack icon before another may be chosen.
    target->EventCenter.Raise(ShowAttackIcon{.NeedShow = false});
  }

  target = FindNearestEnemy();
  SetEnemy(target);
  // A cast on this second try may double hit whatever the argument says.
  if (target == nullptr || Cast(true)) return AttckSpeed;
  return StepToward(*target) ? MoveSpeed : AttckSpeed;
}

bool AHero::Cast(bool mayDoubleHit) {
  const SkillStatePtr skill = GetSkill(0);
  if (!skill) return false;
  skill->Do();
  if (mayDoubleHit && skill->SkillPanel->Type() == SkillType::Attack) DoubleHit();
  return true;
}

void AHero::DoubleHit() {
  // Rolls stop at the first win, so order matters: behind a skill that wins half the time, an
  // equal one fires in a quarter of the calls.
  const auto winner = std::ranges::find_if(DoubleHitSkillList, [](const SkillStatePtr& state) {
    return RandomHelper::RandomRate(state->Rate);
  });
  if (winner == DoubleHitSkillList.end()) return;
  // The cast may rebuild the list.
  const SkillStatePtr skill = *winner;
  skill->Do(SkillRunType::Double);
}

void AHero::InitDoubleHitSkill(User& user) {
  DoubleHitSkillList.clear();
  for (const auto& [part, item] : user.CurrentExclusivePlan()) {
    if (item->DoubleHitId <= 0) continue;
    const SkillDataPtr record = user.FindSkill(item->DoubleHitConfig->SkillId);
    if (!record) return;

    auto state = std::ranges::find(DoubleHitSkillList, record->SkillId,
                                   [](const auto& held) { return held->SkillPanel->SkillId; });
    if (state == DoubleHitSkillList.end()) {
      // insert returns the new element's place, so the rate below reaches new and shared states
      // alike.
      state = DoubleHitSkillList.insert(
          state,
          std::make_shared<SkillState>(*this, WornPanel(user, record, true), record->Position));
    }
    (*state)->AddRate(item->DoubleHitConfig->Rate);
  }
}

}  // namespace idle
