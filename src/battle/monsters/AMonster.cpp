/*
 * Supplies the building steps that enemy constructors share, and the link from a monster's death
 * to its reward. Stats go into the attribute store under one source, skills become geared panels,
 * and PayOnDeath registers a listener that later calls the subclass's BuildReword.
 */
#include "battle/monsters/AMonster.h"

#include <algorithm>

#include "config/tables/combat/MonsterTables.h"
#include "core/events/UnitEvents.h"
#include "items/random/RandomHelper.h"

namespace idle {

AMonster::AMonster(idle::RuleType ruleType, int quality)
    : APlayer(PlayerType::Enemy, kEnemyGroup, ruleType) {
  Quality = quality;
}

void AMonster::SetCoreStats(double hp, double attack, double defence) {
  SetStats({{AttributeEnum::HP, hp},
            {AttributeEnum::PhyAtt, attack},
            {AttributeEnum::MagicAtt, attack},
            {AttributeEnum::SpiritAtt, attack},
            {AttributeEnum::Def, defence}});
}

void AMonster::SetStats(std::initializer_list<Stat> stats) {
  for (const auto& [type, value] : stats) {
    // HeroBase is the one source used here, so a stat named twice addresses the same entry.
    AttributeBonus.SetAttr(type, AttributeFrom::HeroBase, value);
  }
}

void AMonster::SetSpeed(int percent) {
  SetAttackSpeed(percent);
  SetMoveSpeed(percent);
}

void AMonster::AddSkill(int skillId, int position, SkillGear gear,
                        std::optional<std::int64_t> level) {
  EquipSkill(*this, GearedPanel(NewSkill(skillId, position, level), gear));
}

void AMonster::AddSkills(const std::vector<int>& skillIds, SkillGear gear,
                         const std::vector<int>& levels) {
  for (int position = 0; position < std::ssize(skillIds); ++position) {
    std::optional<std::int64_t> level;
    // at() throws when a non-empty list is shorter than the skills; surplus levels are ignored.
    if (!levels.empty()) level = levels.at(position);
    AddSkill(skillIds.at(position), position, gear, level);
  }
}

const PlayerModel* AMonster::RandomTemplate(
    const std::function<bool(const PlayerModel&)>& matches) {
  const auto candidates = PlayerModelCategory::Instance().FindAll(matches);
  // Pick runs only on a non-empty list, so callers must handle nullptr.
  return candidates.empty() ? nullptr : RandomHelper::Pick(candidates);
}

void AMonster::PayOnDeath(int times) {
  rewardCount_ = times;
  EventCenter.AddListener(this, &AMonster::MakeReward);
}

void AMonster::MakeReward(const DeadRewarddEvent& /*event*/) {
  // BuildReword is virtual and runs once per reward, so random drops are rolled anew each time. A
  // count of 0 pays nothing.
  for (int paid = 0; paid < rewardCount_; ++paid) BuildReword();
}

DamageResult& AMonster::Capped(DamageResult& hit, double limit) {
  // The parts are limited separately: with a limit of 100, 500 and 80 become 100 and 80.
  hit.Damage = std::min(hit.Damage, limit);
  hit.ExtendDamage = std::min(hit.ExtendDamage, limit);
  return hit;
}

}  // namespace idle
