/*
 * Builds the player's unit from the profile and keeps it in step with it. Attributes are copied
 * from the player's store into the hero's own, and skills become panels and states in
 * SelectSkillList. The two depend on each other: skills write passive bonuses into the attribute
 * store, so replacing the store means granting them again, and replacing the list means
 * withdrawing them first. Events from the hero's own center and from the player's lead back to
 * these same steps.
 */
#include "battle/units/Hero.h"

#include <algorithm>
#include <array>

#include "config/tables/combat/SkillTables.h"
#include "config/tables/growth/GrowthTables.h"
#include "core/Lists.h"
#include "core/Numeric.h"
#include "core/events/PlayerEvents.h"
#include "core/events/UnitEvents.h"
#include "game/GameProcessor.h"
#include "profile/SkillData.h"
#include "profile/User.h"
#include "skills/SkillPanel.h"
#include "skills/SkillState.h"

namespace idle {
namespace {

using Attr = AttributeEnum;

// Two heroes would otherwise fell each other with the first blow.
constexpr double kDuelHpPercent = 20000;

// Beside hit points, these are all of the player's attributes that count in battle.
constexpr auto kBattleAttributes = [] {
  using enum AttributeEnum;
  return std::array{PhyAtt,
                    MagicAtt,
                    SpiritAtt,
                    Def,
                    Speed,
                    MoveSpeed,
                    Lucky,
                    CritRate,
                    CritDamage,
                    CritRateResist,
                    CritDamageResist,
                    DamageIncrea,
                    DamageResist,
                    InheritIncrea,
                    RestoreHp,
                    RestoreHpPercent,
                    Strong,
                    Shatter,
                    DefIgnore,
                    Miss,
                    Accuracy,
                    AurasDamageIncrea,
                    AurasDamageResist,
                    PhyDamage,
                    MagicDamage,
                    SpiritDamage,
                    MulDamageIncrea,
                    MulDamageResist,
                    SkillValetCount,
                    SkillValetSpeed,
                    DefendRate,
                    SpRate,
                    RealHpDamage,
                    RealCritRate,
                    LuckyHit,
                    Relic3,
                    Relic4};
}();

std::vector<int> RingSkillIds(const User& user) {
  std::vector<int> ids;
  for (const auto& [ringId, level] : user.RingData) {
    // A ring counts only when it has a level and is not in RingSelect.
    if (level.Data <= 0 || user.RingSelect.contains(ringId)) continue;
    const int skillId = RingConfigCategory::Instance().Get(ringId).SkillId;
    // Two rings may name the same skill, which must be equipped only once.
    if (skillId > 0 && std::ranges::find(ids, skillId) == ids.end()) ids.push_back(skillId);
  }
  return ids;
}

std::vector<SkillDataPtr> SkillRecords(User& user) {
  const std::vector<int> ringSkills = RingSkillIds(user);
  std::vector<SkillDataPtr> records;
  for (const int skillId : ringSkills) {
    const SkillDataPtr learned = user.FindSkill(skillId);
    // A ring grants its skill even to a player who has not learned it, then at level 1. A learned
    // one keeps the player's own record and level.
    records.push_back(learned ? learned : NewSkill(skillId, 0, 1));
  }
  Append(records, user.GetCurrentSkill(ringSkills));
  records.push_back(NewSkill(kBasicAttackId, kLastPosition));
  return records;
}

}  // namespace

Hero::Hero(idle::RuleType ruleType, Bare) : AHero(PlayerType::Hero, kHeroGroup, ruleType) {
  const User& user = Player();
  Name = user.Name;
  Level = user.MagicLevel.Data;
  FashionId = user.FashionUpId;
}

Hero::Hero(idle::RuleType ruleType) : Hero(ruleType, Bare{}) {
  User& user = Player();
  SetAttr(user);
  SetSkill(user);
  // Entering comes last, because the full health passed here depends on the attributes and on the
  // passives that SetSkill grants.
  Enter(MaxHP());

  EventCenter.AddListener(this, &Hero::LevelUp);
  EventCenter.AddListener(this, &Hero::OnRenamed);
  EventCenter.AddListener(this, &Hero::HeroAttrChange);
  EventCenter.AddListener(this, &Hero::OnHeroBuffChange);
  user.EventCenter.AddListener(this, &Hero::OnHeroUpdateAllSkillEvent);
}

void Hero::OnDestroy() {
  // The player lives on after the hero of one map, so its center must not keep a listener to a
  // destroyed unit. The other listeners sit on the hero's own center.
  Player().EventCenter.RemoveListener(this, &Hero::OnHeroUpdateAllSkillEvent);
  APlayer::OnDestroy();
}

void Hero::SetAttr(User& user) {
  // Reads the player's store, while `set` below writes to the hero's.
  const auto total = [&user](Attr type) { return user.AttributeBonus.GetTotalAttrDouble(type); };
  const auto set = [this](Attr type, double value) {
    AttributeBonus.SetAttr(type, AttributeFrom::HeroPanel, value);
  };

  // Starts from an empty store, so nothing from an earlier call lingers. This also wipes the
  // passives, growth stacks and effects, which the end of this method puts back.
  AttributeBonus = {};
  if (RuleType == idle::RuleType::Defend) AttributeBonus.SetBuffList(user.DefendData.GetBuffList());
  if (RuleType == idle::RuleType::HeroPhantom) set(Attr::MulHp, kDuelHpPercent);
  set(Attr::HP, (total(Attr::Relic2) * total(Attr::DamageResist) / 100 + 1) * total(Attr::HP));
  for (const Attr type : kBattleAttributes) set(type, total(type));
  if (!user.SoulRingData.empty()) RingType = 1;

  // Reads the hero's own store, so it must follow the loop that fills it.
  SetAttackSpeed(Saturate<int>(AttributeBonus.GetTotalAttr(Attr::Speed)));
  SetMoveSpeed(Saturate<int>(AttributeBonus.GetTotalAttr(Attr::MoveSpeed)));

  // The new store must not cost the hero what its skills and running effects grant.
  GrantPassives(*this, Passives::Divine);
  // During construction there are no skills yet, so only later calls have skill bonuses to bring
  // back; SetSkill grants the first ones.
  RestoreBattleBonuses();
}

void Hero::SetSkill(User& user, Passives passives) {
  // Must come before the list is cleared, since the list tells which bonuses to set to zero.
  WithdrawPassives(*this);
  SelectSkillList.clear();

  const std::vector<SkillDataPtr> records = SkillRecords(user);
  // The position is the index among all records, so a skipped skill leaves a gap. It replaces the
  // position stored in the record.
  for (int position = 0; position < std::ssize(records); ++position) {
    const SkillDataPtr& record = records.at(position);
    const SkillConfig& row = *record->SkillConfig;
    const int petRate = user.GetPetSkillRate(row.Role);
    SkillPanelPtr fromSkill;
    if (row.FromId > 0) {
      const SkillDataPtr source = user.FindSkill(row.FromId);
      // A skill that builds on another is left out when the player lacks that other one.
      if (!source) continue;
      fromSkill = WornPanel(user, source, true, RuleType, petRate);
    }
    EquipSkill(*this, WornPanel(user, record, true, RuleType, petRate), fromSkill, position);
  }

  GrantPassives(*this, passives);
  InitDoubleHitSkill(user);
  // Comes after the list is complete, because it searches the list for the growth skill.
  SetSkillAfter();
}

void Hero::UpdateSkills() {
  for (const auto& state : SelectSkillList) SkillCDCache[state->SkillPanel->SkillId] = state->CD;
  SetSkill(Player());
  for (const auto& state : SelectSkillList) {
    // A skill not seen before gets 0 from the map and is ready at once. Entries are never removed,
    // so a skill taken out with 5 seconds left and put back later starts with those 5 seconds.
    state->CD = std::max(0.0F, SkillCDCache[state->SkillPanel->SkillId]);
  }
}

float Hero::AttackLogic() { return Pursue(DoubleHits::OnNewTarget); }

APlayer* Hero::CalcEnemy() {
  APlayer* target = APlayer::CalcEnemy();
  if (target != nullptr) target->EventCenter.Raise(ShowAttackIcon{.NeedShow = true});
  return target;
}

void Hero::Resurrection() {
  Logic.ResetData();
  ClearEnemy();
}

void Hero::LevelUp(const HeroLevelUp& /*event*/) {
  Level = Player().MagicLevel.Data;
  SetAttr(Player());
  // Raised after the new level and attributes are in place, so that the head display reads current
  // values.
  Logic.SetData();
}

void Hero::OnRenamed(const SetPlayerNameEvent& event) { Name = event.Name; }

void Hero::HeroAttrChange(const HeroAttrChangeEvent& /*event*/) { SetAttr(Player()); }

void Hero::OnHeroBuffChange(const HeroBuffChangeEvent& /*event*/) {
  if (RuleType != idle::RuleType::Defend) return;
  AttributeBonus.SetBuffList(Player().DefendData.GetBuffList());
  // New buffs change the maximum, and the hero is filled up to it.
  HP = MaxHP();
}

void Hero::OnHeroUpdateAllSkillEvent(const HeroUpdateSkillEvent& /*event*/) { UpdateSkills(); }

}  // namespace idle
