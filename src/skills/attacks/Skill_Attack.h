#pragma once

#include <optional>
#include <vector>

#include "skills/ASkill.h"

namespace idle {

// The base of the kinds that strike enemies. A kind chooses the targets and may change the hit;
// the cast rolls the dodges, lands the hits and lets the rider and the counter strike follow.
class Skill_Attack : public ASkill {
 public:
  using ASkill::ASkill;
  using ASkill::Do;

  // The caster's enemy is within reach and, for a line or a cross, in line with the caster.
  bool IsCanUse() const override;
  void Do(SkillRunType runType) override;

  virtual std::vector<AttackData> GetAllTargets() const = 0;
  // The cells that the visual covers: those of the targets, unless a kind says otherwise.
  virtual std::vector<Cell> GetPlayCells() const;

 protected:
  // How the casts of the kinds differ.
  struct CastRules {
    bool rollsSecondDodge = true;
    bool takesRider = true;
    bool endsAtFirstMiss = false;
    bool triggersCounter = true;
  };

  // What lasts for one cast.
  struct Cast {
    SkillStatePtr rider;                   // the skill whose effects join every hit
    std::optional<DamageResult> enemyHit;  // the last hit on the caster's own enemy
  };

  virtual CastRules Rules() const { return {}; }
  virtual DamageResult RollHit(const APlayer& target) const;

  // The steps of a cast.
  Cast BeginCast() const;
  bool TryHit(APlayer& target, Cast& cast) const;
  void FinishCast(const Cast& cast, SkillRunType runType) const;

  // Building blocks of the target choices; all are empty while the caster has no enemy.
  std::vector<AttackData> EnemyAlone() const;
  std::vector<AttackData> NearestFirst() const;
  std::vector<Cell> CellsTowardEnemy() const;
  static void SortByDistance(std::vector<Cell>& cells, Cell origin);

 private:
  void DoChediding(SkillRunType runType, const std::optional<DamageResult>& hit) const;
};

}  // namespace idle
