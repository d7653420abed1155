/*
 * Builds a summoned unit from its master's attributes, the summoning skill and a model row. The
 * constructor picks one of two attribute formulas, fills the skill list and enters the unit with
 * the resulting hit points. After that only the skills change: the player's update event runs
 * SetSkill again, while the attributes are not recomputed. Whether the master is a hero decides if
 * the skills come from the player's records or are made at the summon's level.
 */
#include "battle/units/summons/Valet.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "battle/units/Inheritance.h"
#include "battle/units/SkillLoadout.h"
#include "config/tables/combat/MonsterTables.h"
#include "config/tables/combat/SkillTables.h"
#include "core/Numeric.h"
#include "core/events/PlayerEvents.h"
#include "game/GameProcessor.h"
#include "profile/SkillData.h"
#include "profile/User.h"
#include "skills/SkillEnums.h"
#include "skills/SkillPanel.h"
#include "skills/SkillState.h"

namespace idle {
namespace {

using Attr = AttributeEnum;

constexpr int kShieldRingId = 2;
constexpr std::int64_t kShieldPercentPerDivineLevel = 20;
constexpr double kRareStatShare = 0.01;

// `basic` is the share that the skill passes on, `advanced` that of the master's summon mastery.
void InheritShares(const Inheritance& from, double basic, double advanced) {
  using enum AttributeEnum;
  from.TakeUnbuffed(
      {DamageIncrea, DamageResist, CritDamage, CritDamageResist, CritRateResist, Lucky}, basic);
  // Critical rate is capped at the whole share, unlike the line above: a `basic` of 1.5 passes on
  // 1.5 times the critical damage but only 1.0 of the critical rate.
  from.TakeUnbuffed({CritRate}, std::min(basic, 1.0));
  from.TakeUnbuffed({AurasDamageIncrea, AurasDamageResist});
  from.TakeTotals({PhyDamage, MagicDamage, SpiritDamage, MulDamageIncrea}, advanced);
  from.TakeTotals({Miss, Accuracy, MulDamageResist}, std::min(advanced, 1.0));
  // A value of 100 gives a share of 1 for the first group, but only 0.01 for the rare stats below.
  if (const double divine = from.Whole(SkillDivine3010) / 100; divine > 0) {
    from.TakeTotals({DefIgnore, DefendRate, SpRate, RealHpDamage, RealCritRate, Strong}, divine);
    from.TakeTotals({LuckyHit, Relic3, Relic4}, divine * kRareStatShare);
  }
}

// Leaves out HP, the attacks, Def, Miss, Accuracy and MulDamageResist, which SetAttr12 writes
// itself. Only critical damage and MulDamageIncrea scale with `advanced`.
void InheritInFull(const Inheritance& from, double advanced) {
  using enum AttributeEnum;
  from.TakeUnbuffed({DamageIncrea, DamageResist, CritDamageResist, CritRate, CritRateResist, Lucky,
                     AurasDamageIncrea, AurasDamageResist});
  from.TakeUnbuffed({CritDamage}, advanced);
  from.TakeTotals({MulDamageIncrea}, advanced);
  from.TakeTotals({PhyDamage, MagicDamage, SpiritDamage, DefIgnore, DefendRate, SpRate,
                   RealHpDamage, RealCritRate, Strong, LuckyHit, Relic2, Relic3, Relic4, Shatter});
}

}  // namespace

// The camp is Valet for every master, so servesHero_ keeps what the camp no longer tells. The
// model row is held by reference and must outlive the unit.
Valet::Valet(APlayer& master, SkillPanelPtr skill, const ValetModelConfig& model)
    : APlayer(PlayerType::Valet, master.GroupId, master.RuleType),
      Master(&master),
      SkillPanel(std::move(skill)),
      ModelConfig(model),
      servesHero_(master.Camp == PlayerType::Hero) {
  Name = model.Name + "(" + master.Name + ")";
  Level = SkillPanel->SkillData->MagicLevel.Data;
  FashionId = model.ModelType;
  if (SkillPanel->SkillId == SkillIds::kGreatSummon) {
    SetAttr12();
  } else {
    SetAttr();
  }
  if (model.RestorePercent > 0) {
    AttributeBonus.SetAttr(Attr::RestoreHpPercent, AttributeFrom::HeroPanel, model.RestorePercent);
  }
  SetSkill();
  Enter(MaxHP());
  // The event centre is the player's, so a valet of an enemy listens too; the event then just
  // rebuilds its list from the model. OnDestroy has to undo this.
  Player().EventCenter.AddListener(this, &Valet::OnHeroUpdateAllSkillEvent);
}

void Valet::OnDestroy() {
  Player().EventCenter.RemoveListener(this, &Valet::OnHeroUpdateAllSkillEvent);
  APlayer::OnDestroy();
}

// Everything grows from one number, `power`, made from the master's attack in the skill's role.
// The model's rates then split it into hit points, attacks and defence.
void Valet::SetAttr() {
  const Inheritance from(Master->AttributeBonus, AttributeBonus);
  const int role = SkillPanel->Config().Role;
  const double basic = (SkillPanel->InheritIncrea + ModelConfig.AdvanceRate) / 100.0;
  // An attack of 1000 with an AttrIncrea of 50 becomes 1500.
  const double attack = Master->GetRoleAttack(role, false) * (SkillPanel->AttrIncrea + 100) / 100;
  const double percent =
      basic + SkillPanel->Percent + static_cast<double>(Master->GetRolePercent(role));
  // The flat damage is added after the percentage and is not multiplied by it: 1500 at 200 percent
  // is 3000, plus both damages.
  const double power = attack * percent / 100 + SkillPanel->Damage +
                       static_cast<double>(Master->GetRoleDamage(role));
  // Weighs on hit points alone; attacks and defence use the plain `power`.
  const double hpFactor = RuleType == idle::RuleType::HeroPhantom ? kDuelHpFactor : 1;

  SetAttackSpeed(Saturate<int>(ModelConfig.SpeedRate + from.Whole(Attr::SkillValetSpeed)));
  from.Set(Attr::HP, (from.Whole(Attr::SkillValetHp) / 100 + 1) *
                         (hpFactor * power * ModelConfig.HpRate) / 100);
  from.SetAttacks(power * ModelConfig.AttrRate / 100);
  from.Set(Attr::Def, power * ModelConfig.DefRate / 100);
  InheritShares(from, basic, from.Whole(Attr::InheritAdvance) / 100);
}

// Scales the master's own totals, where SetAttr works from `power`. It also sets the move speed,
// and counts the master's Speed in both speeds.
void Valet::SetAttr12() {
  const Inheritance from(Master->AttributeBonus, AttributeBonus);
  // The added 1 makes the master's mastery a bonus on top of the whole: an InheritAdvance of 100
  // gives 2 here, but 1 in SetAttr.
  const double advanced = from.Whole(Attr::InheritAdvance) / 100 + 1;
  // The three bonuses multiply: 100 advance, 100 increase and a Percent of 200 give 2 x 2 x 3 =
  // 12. With an HpRate of 50 and no SkillValetHp, the valet has six times its master's hit points.
  const double growth =
      advanced * (from.Whole(Attr::InheritIncrea) / 100 + 1) * (SkillPanel->Percent / 100 + 1);
  const int speed = Saturate<int>(ModelConfig.SpeedRate + from.Whole(Attr::Speed) +
                                  from.Whole(Attr::SkillValetSpeed));

  SetAttackSpeed(speed);
  SetMoveSpeed(speed);
  from.TakeTotals({Attr::HP},
                  growth * (from.Whole(Attr::SkillValetHp) / 100 + 1) * ModelConfig.HpRate / 100);
  from.SetAttacks(Master->GetRoleAttack(SkillPanel->Config().Role, false) * growth *
                  ModelConfig.AttrRate / 100);
  from.Set(Attr::Def, from.Total(Attr::Def) * ModelConfig.DefRate / 100);
  from.Set(Attr::Miss, from.Total(Attr::Miss) + SkillPanel->Miss);
  from.Set(Attr::Accuracy, from.Total(Attr::Accuracy) + SkillPanel->Accuracy);
  from.Set(Attr::MulDamageResist, Master->AttributeBonus.CalMulDamageResistAttack());
  InheritInFull(from, advanced);
}

// Clears the list first, because it runs again on each update event and would otherwise add every
// skill a second time.
void Valet::SetSkill() {
  SelectSkillList.clear();
  for (const int skillId : ModelConfig.SkillList) {
    if (servesHero_) {
      EquipPlayersSkill(Player(), skillId);
    } else {
      // The default gear means no runes and no suits.
      EquipSkill(*this, GearedPanel(SkillAtSummonLevel(skillId)));
    }
  }
  if (servesHero_) EquipDivineGifts(Player());
}

// The level is that of the summoning skill, so the model's skills grow with it even if the player
// has not learned them.
SkillDataPtr Valet::SkillAtSummonLevel(int skillId) const {
  return NewSkill(skillId, kLastPosition, SkillPanel->Level);
}

void Valet::EquipPlayersSkill(User& user, int skillId) {
  const auto learnedOrLent = [&](int wanted) {
    const SkillDataPtr learned = user.FindSkill(wanted);
    return learned ? learned : SkillAtSummonLevel(skillId);
  };
  const SkillDataPtr record = learnedOrLent(skillId);
  const SkillConfig& row = *record->SkillConfig;
  SkillPanelPtr fromSkill;
  if (row.FromId > 0) {
    fromSkill =
        WornPanel(user, learnedOrLent(row.FromId), true, RuleType, user.GetPetSkillRate(row.Role));
  }
  EquipSkill(*this, WornPanel(user, record, false, RuleType), fromSkill);
}

// Adds two skills that the model does not list, each only if the player has learned its source and
// that has a divine value above zero.
void Valet::EquipDivineGifts(User& user) {
  if (const SkillDataPtr shared = user.FindSkill(SkillIds::kSharedHeal)) {
    const SkillPanelPtr panel = WornPanel(user, shared, false, RuleType);
    if (panel->DivineAmount() > 0) {
      // A Percent of 40 with a divine amount of 50 becomes 20.
      panel->Percent = panel->Percent * static_cast<double>(panel->DivineAmount()) / 100;
      // Put in by hand at the front, since EquipSkill appends.
      SelectSkillList.insert(SelectSkillList.begin(),
                             std::make_shared<SkillState>(*this, panel, 0));
    }
  }

  const SkillDataPtr mastery = user.FindSkill(SkillIds::kSummonMastery);
  if (const std::int64_t divine = mastery ? mastery->GetDivineLevel() : 0; divine > 0) {
    // Ring level 30 at divine level 2 gives 30 x 2 x 20 / 100 = 12. Ring level 1 at divine level 1
    // gives 0, which the maximum below lifts to 1.
    const std::int64_t level =
        user.GetRingLevel(kShieldRingId) * divine * kShieldPercentPerDivineLevel / 100;
    EquipSkill(*this,
               GearedPanel(NewSkill(SkillIds::kRingShield, 0, std::max<std::int64_t>(1, level))));
  }
}

void Valet::OnHeroUpdateAllSkillEvent(const HeroUpdateSkillEvent& /*event*/) { SetSkill(); }

}  // namespace idle
