/*
 * Carries out three self-casts: one shows its visual and applies its effects, one leaps away and
 * drops its enemy, and one hides the caster before handing out its effects.
 */
#include "skills/support/Defences.h"

#include "battle/PlayerManager.h"
#include "battle/grid/MapData.h"
#include "battle/units/APlayer.h"
#include "battle/units/summons/Valet.h"
#include "items/random/RandomHelper.h"

namespace idle {
namespace {

constexpr int kFewestCellsToEscapeTo = 2;

}  // namespace

void Skill_Shield::Do(SkillRunType /*runType*/) {
  Play({SelfPlayer->Cell});
  ApplyCasterEffects();
}

void Skill_Move::Do(SkillRunType /*runType*/) {
  Announce(MsgType::SkillName);
  if (SelfPlayer->HP < SelfPlayer->MaxHP() || SelfPlayer->GetIsPause()) RandomTransport();
  SelfPlayer->ClearEnemy();
  ApplyCasterEffects();
}

void Skill_Move::RandomTransport() const {
  std::vector<Cell> cells = CurrentMap().AllCells;
  std::erase_if(cells, [](Cell cell) { return Units().GetPlayer(cell) != nullptr; });
  // With fewer than two free cells the caster stays where it is, but Do still clears its enemy and
  // applies the effects.
  if (std::ssize(cells) >= kFewestCellsToEscapeTo) SelfPlayer->Move(RandomHelper::Pick(cells));
}

void Skill_Yinshen::Do(SkillRunType /*runType*/) {
  ToHide();

  for (const auto& [key, effect] : SkillPanel->EffectIdList) {
    // An effect aimed at valets goes to each of them instead of the caster, so without valets it
    // reaches nobody.
    if (!effect.Targets(EffectTarget::Valet)) {
      DoEffect(*SelfPlayer, 0, RolePercent(), effect);
      continue;
    }
    for (const auto& valet : Units().GetValets(*SelfPlayer)) {
      DoEffect(*valet, 0, RolePercent(), effect);
    }
  }
}

void Skill_Yinshen::ToHide() const {
  SelfPlayer->HideFor(static_cast<float>(SkillPanel->Duration));
}

}  // namespace idle
