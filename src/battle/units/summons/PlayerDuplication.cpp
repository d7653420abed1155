/*
 * Builds a clone from its master and ends it when its time is up. The constructor copies the
 * identity, then fills the attributes, then the skills, and calls Enter last, when the hit points
 * are known. SetAttr and SetSkill run only there, so the clone takes its attributes and skill list
 * once.
 */
#include "battle/units/summons/PlayerDuplication.h"

#include <utility>

#include "battle/FightClock.h"
#include "battle/PlayerManager.h"
#include "battle/units/Inheritance.h"
#include "battle/units/SkillLoadout.h"
#include "core/Numeric.h"
#include "skills/SkillPanel.h"
#include "skills/SkillState.h"

namespace idle {
namespace {

constexpr double kAttackShare = 0.5;
constexpr float kNeverAgain = 999;

void Inherit(const Inheritance& from, const SkillPanel& skill) {
  using enum AttributeEnum;
  from.TakeTotals(
      {HP, Def, PhyDamage, MagicDamage, SpiritDamage, MulDamageIncrea, MulDamageResist});
  from.TakeTotals({PhyAtt, SpiritAtt}, kAttackShare);
  // Percent counts in hundredths: 200 passes on twice the master's magic attack, while the other
  // two attacks stay at the fixed half.
  from.TakeTotals({MagicAtt}, skill.Percent / 100);
  from.TakeWhole({Speed, Lucky, CritRate, CritDamage, CritRateResist, CritDamageResist,
                  DamageIncrea, DamageResist, InheritIncrea, RestoreHp, RestoreHpPercent, Miss,
                  Accuracy, AurasDamageIncrea, AurasDamageResist});
  // A value of 25 passes on a quarter of these; at zero none of them is written.
  if (const double divine = from.Whole(SkillDivine2010); divine > 0) {
    from.TakeTotals({DefIgnore, DefendRate, SpRate, RealHpDamage, RealCritRate, Strong, LuckyHit,
                     Relic3, Relic4, Shatter},
                    divine / 100);
  }
}

}  // namespace

// Only a hero's clone gets the Duplication camp; any other joins its master's. Life reads the
// member SkillPanel because the parameter has been moved from, so SkillPanel must stay declared
// before Life.
PlayerDuplication::PlayerDuplication(APlayer& master, SkillPanelPtr skill)
    : APlayer(master.Camp == PlayerType::Hero ? PlayerType::Duplication : master.Camp,
              master.GroupId, master.RuleType),
      Master(&master),
      SkillPanel(std::move(skill)),
      Life(SkillPanel->Duration) {
  BirthDay = FightClock::Now();
  Name = "分身(" + master.Name + ")";
  Level = master.Level;
  ModelType = master.ModelType;
  FashionId = master.FashionId;
  RingType = master.RingType;
  SetAttr();
  SetSkill();
  Enter(MaxHP());
}

void PlayerDuplication::SetAttr() {
  const Inheritance from(Master->AttributeBonus, AttributeBonus);
  SetAttackSpeed(Saturate<int>(from.Whole(AttributeEnum::Speed)));
  SetMoveSpeed(Saturate<int>(from.Whole(AttributeEnum::MoveSpeed)));
  Inherit(from, *SkillPanel);
  if (Master->Camp != PlayerType::Hero) {
    AttributeBonus.SetAttr(AttributeEnum::Protect, AttributeFrom::HeroBase,
                           from.Total(AttributeEnum::Protect));
  }
}

void PlayerDuplication::SetSkill() {
  for (const SkillStatePtr& state : Master->SelectSkillList) {
    const auto& panel = state->SkillPanel;
    // Dropping the cloning skill by id and summons by type keeps clones from multiplying.
    if (panel->SkillId == SkillPanel->SkillId || panel->Type() == SkillType::Valet) continue;
    EquipSkill(*this, panel, state->FromSkill, state->Position);
  }
}

float PlayerDuplication::DoEvent() {
  // With a Life of 10 it still acts at 9 whole seconds and goes at 10.
  if (FightClock::WholeSecondsSince(BirthDay) < Life) return APlayer::DoEvent();
  HP = 0;
  Units().RemoveDeadPlayers(*this);
  return kNeverAgain;
}

}  // namespace idle
