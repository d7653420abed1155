/*
 * Announces each ring; two of them then change the wearer's shield or hit points and raise an
 * event on its event center.
 */
#include "skills/support/RingSkills.h"

#include "battle/units/APlayer.h"
#include "core/events/UnitEvents.h"

namespace idle {

void Skill_Ring_FQ::Do(SkillRunType /*runType*/) { Announce(MsgType::Ring); }

void Skill_Ring_HT::Do(SkillRunType /*runType*/) {
  Announce(MsgType::Ring);
  const double baseHp = SelfPlayer->AttributeBonus.GetBaseAttr(AttributeEnum::HP);
  SelfPlayer->AddSP(SkillPanel->Percent * baseHp / 100);
  SelfPlayer->EventCenter.Raise(SetPlayerHPEvent{});
}

void Skill_Ring_FH::Do(SkillRunType /*runType*/) {
  Announce(MsgType::Ring);
  for (const auto& [key, effect] : SkillPanel->EffectIdList) DoEffect(*SelfPlayer, 0, 0, effect);
  // Set after the effects, from the MaxHP read at that point: Percent 30 of 1000 gives 300.
  SelfPlayer->SetHP(SkillPanel->Percent * SelfPlayer->MaxHP() / 100);
  SelfPlayer->EventCenter.Raise(SetPlayerHPEvent{});
}

}  // namespace idle
