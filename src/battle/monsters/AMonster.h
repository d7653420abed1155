#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "battle/units/APlayer.h"
#include "battle/units/SkillLoadout.h"

namespace idle {

struct DeadRewarddEvent;
struct PlayerModel;

// The recipe of every enemy. A kind's constructor reads:
//
//   Name = row.Name;
//   SetCoreStats(hp, attack, defence);
//   SetStats({{AttributeEnum::CritRate, row.CritRate}});
//   SetSpeed(row.Speed);
//   AddSkills(row.SkillIdList, kStandardGear);
//   AddBasicAttack(kStandardGear);
//   Enter(MaxHP());
class AMonster : public APlayer {
 protected:
  using Stat = std::pair<AttributeEnum, double>;

  static constexpr SkillGear kStandardGear{.Runes = 4, .Suits = 4};

  explicit AMonster(idle::RuleType ruleType = idle::RuleType::Normal, int quality = 0);

  // `attack` serves all three roles.
  void SetCoreStats(double hp, double attack, double defence);
  void SetStats(std::initializer_list<Stat> stats);
  // The speed percent of both actions and steps.
  void SetSpeed(int percent);

  void AddSkill(int skillId, int position, SkillGear gear = {},
                std::optional<std::int64_t> level = {});
  // At positions 0, 1, 2 ... With `levels`, each skill is at the level of the same index.
  void AddSkills(const std::vector<int>& skillIds, SkillGear gear = {},
                 const std::vector<int>& levels = {});
  void AddBasicAttack(SkillGear gear = {}) { AddSkill(kBasicAttackId, kLastPosition, gear); }

  // One of the skill templates that match, at random; none when there is none.
  static const PlayerModel* RandomTemplate(const std::function<bool(const PlayerModel&)>& matches);

  // Has BuildReword called `times` times when the monster dies.
  void PayOnDeath(int times = 1);
  // One kill reward.
  virtual void BuildReword() {}

  // For an OnHit that limits what one blow can take: cuts both parts of the hit itself to `limit`
  // and hands it on.
  static DamageResult& Capped(DamageResult& hit, double limit);

 private:
  void MakeReward(const DeadRewarddEvent& event);

  int rewardCount_ = 0;
};

}  // namespace idle
