/*
 * Builds the hero's opponent from the player's own profile, scaled by a stage. The constructor
 * reads the current run, fills the attributes, equips the drawn skills and enters last, when the
 * maximum health is known. The stage works in three places: the share of the main attributes, the
 * level of each skill, and whether skills come with suits and runes.
 */
#include "battle/units/HeroPhantom.h"

#include <algorithm>
#include <cmath>

#include "battle/PlayerManager.h"
#include "battle/units/Hero.h"
#include "battle/units/Inheritance.h"
#include "battle/units/SkillLoadout.h"
#include "config/tables/combat/SkillTables.h"
#include "config/tables/modes/PhantomTables.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle {
namespace {

constexpr int kEvenStage = 5;  // as strong as the player
constexpr double kSharePerStage = 0.1;

constexpr int kFullSkillStage = 10;
constexpr int kFirstSuitStage = 4;
constexpr int kFirstRuneStage = 6;
constexpr int kGearCount = 4;

}  // namespace

HeroPhantom::HeroPhantom(int scale)
    : AHero(PlayerType::HeroPhatom, kEnemyGroup, RuleType::HeroPhantom), Scale(scale) {
  User& user = Player();
  // A run must be in progress before this unit is made, since its name and skills come from there.
  const HeroPhatomRecord& run = user.HeroPhatomData.Current.value();
  Name = run.ConfigId > 0 ? HeroPhatomConfigCategory::Instance().Get(run.ConfigId).Name
                          : "镜像-" + user.Name;
  Level = user.MagicLevel.Data;
  SetAttr(user);
  SetSkill(user, run.SkillIdList);
  Enter(MaxHP());
}

void HeroPhantom::SetAttr(const User& user) {
  using enum AttributeEnum;
  const Inheritance heir(user.AttributeBonus, AttributeBonus);
  // Stage 1 gives 0.6, stage 5 gives 1 and stage 10 gives 1.5.
  const double share = 1 + (Scale - kEvenStage) * kSharePerStage;

  heir.TakeTotals({HP}, share * kDuelHpFactor);
  // All three attacks get the player's highest one, so a skill of any role strikes with full
  // strength.
  heir.SetAttacks(share *
                  std::max({heir.Total(PhyAtt), heir.Total(MagicAtt), heir.Total(SpiritAtt)}));
  // Defence outgrows every integer type.
  heir.Set(Def, share * std::trunc(heir.Total(Def)));
  heir.TakeWhole({Speed, Lucky, CritRate, CritDamage, CritRateResist, CritDamageResist,
                  DamageIncrea, DamageResist, InheritIncrea, RestoreHp, RestoreHpPercent, Miss,
                  Accuracy, AurasDamageIncrea, AurasDamageResist});
  heir.TakeTotals({PhyDamage, MagicDamage, SpiritDamage});
  if (!user.SoulRingData.empty()) RingType = 1;
}

void HeroPhantom::SetSkill(User& user, const std::vector<int>& skillIds) {
  // Stages below 4 have plain skills, stages 4 and 5 add suits, and from 6 on there are runes as
  // well.
  const SkillGear gear{.Runes = Scale >= kFirstRuneStage ? kGearCount : 0,
                       .Suits = Scale >= kFirstSuitStage ? kGearCount : 0};
  const auto equip = [&](const SkillDataPtr& record) {
    EquipSkill(*this, GearedPanel(record, gear, /*isPlayer=*/true));
  };
  for (int position = 0; const int skillId : skillIds) {
    const std::int64_t cap = user.GetSkillLimit(SkillConfigCategory::Instance().Get(skillId));
    // Multiplying before the integer division keeps the fraction: a cap of 25 at stage 5 gives 125
    // / 10 = 12. Past stage 10 the level exceeds the cap.
    equip(NewSkill(skillId, position++, cap * Scale / kFullSkillStage));
  }
  equip(NewSkill(kBasicAttackId, kLastPosition));

  GrantPassives(*this, Passives::Experts);
  InitDoubleHitSkill(user);
  SetSkillAfter();
}

float HeroPhantom::AttackLogic() {
  // Set anew each turn, so a target taken while the hero was out of reach does not last.
  SetEnemy(Units().GetHero());
  return Pursue(DoubleHits::Always);
}

}  // namespace idle
