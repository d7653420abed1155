/*
 * Runs the common course of an attack: `BeginCast` looks up a rider, `TryHit` strikes each target
 * and notes the hit on the caster's enemy, and `FinishCast` casts the rider and may trigger the
 * counter strike. The `Cast` object carries both between the steps. Subclasses alter the course
 * through `Rules`, `RollHit` and `GetAllTargets`, and those that write their own `Do` must keep
 * the order of the steps.
 */
#include "skills/attacks/Skill_Attack.h"

#include <algorithm>
#include <utility>

#include "battle/PlayerManager.h"
#include "battle/units/APlayer.h"
#include "config/tables/combat/SkillTables.h"
#include "items/random/RandomHelper.h"
#include "skills/SkillState.h"

namespace idle {
namespace {

// Marks the rider in two ways: casters look it up by this priority, and a rider recognizes itself
// by it.
constexpr int kRiderPriority = -100;

}  // namespace

bool Skill_Attack::IsCanUse() const {
  const APlayer* enemy = SelfPlayer->Enemy();
  if (!enemy) return false;

  const Cell from = SelfPlayer->Cell;
  const Cell to = enemy->Cell;
  const bool needsLine = SkillPanel->Area == AttackGeometryType::FrontRow ||
                         SkillPanel->Area == AttackGeometryType::Cross;
  // Row and cross shapes need a shared row or column: from (2, 2) an enemy at (4, 3) is refused,
  // whatever the range.
  if (needsLine && from.x != to.x && from.y != to.y) return false;
  return Distance(from, to) <= SkillPanel->Dis;
}

void Skill_Attack::Do(SkillRunType runType) {
  if (skillGraphic) Play(GetPlayCells());

  Cast cast = BeginCast();
  for (const AttackData& target : GetAllTargets()) {
    // An earlier strike of this cast may have removed the unit.
    APlayer* unit = Units().GetPlayer(target.Tid);
    // This return skips `FinishCast`, so such an attack triggers no counter strike after a miss,
    // even if it has already hit the enemy.
    if (unit && !TryHit(*unit, cast) && Rules().endsAtFirstMiss) return;
  }
  FinishCast(cast, runType);
}

std::vector<Cell> Skill_Attack::GetPlayCells() const { return CellsOf(GetAllTargets()); }

DamageResult Skill_Attack::RollHit(const APlayer& target) const {
  return DamageHelper::CalcDamage(SelfPlayer->AttributeBonus, target.AttributeBonus, *SkillPanel);
}

Skill_Attack::Cast Skill_Attack::BeginCast() const {
  // A rider takes no rider: without a cooldown it would pick itself for ever.
  if (!Rules().takesRider || SkillPanel->Config().Priority == kRiderPriority) return {};
  return {.rider = SelfPlayer->GetSkillByPriority(kRiderPriority), .enemyHit = std::nullopt};
}

// Returns false for either kind of dodge. The second is rolled only after the first has failed and
// only if the rules ask for it.
bool Skill_Attack::TryHit(APlayer& target, Cast& cast) const {
  if (Misses(target)) return false;
  if (Rules().rollsSecondDodge && DamageHelper::IsMiss2(*SelfPlayer, target)) {
    target.ShowMiss2();
    return false;
  }

  const DamageResult hit = Strike(target, cast.rider ? cast.rider->SkillPanel.get() : nullptr,
                                  [&] { return RollHit(target); });
  const APlayer* enemy = SelfPlayer->Enemy();
  // Only the hit on the caster's enemy is kept, since the counter strike answers that one; hits on
  // others in the area never trigger it.
  if (enemy && enemy->ID == target.ID) cast.enemyHit = hit;
  return true;
}

void Skill_Attack::FinishCast(const Cast& cast, SkillRunType runType) const {
  // Goes through the rider's `SkillState`, so its cooldown restarts and the owner's after-cast
  // step runs.
  if (cast.rider) cast.rider->Do();
  if (Rules().triggersCounter) DoChediding(runType, cast.enemyHit);
}

void Skill_Attack::DoChediding(SkillRunType runType, const std::optional<DamageResult>& hit) const {
  const bool isWarriorSkill = SkillPanel->Config().Role == static_cast<int>(RoleType::Warrior);
  // A blow that did no harm has nothing to strike back with.
  if (!hit || hit->TookNothing() || runType == SkillRunType::Double || !isWarriorSkill) return;

  const auto& skills = SelfPlayer->SelectSkillList;
  const auto counter = std::ranges::find(skills, SkillIds::kCounterStrike, [](const auto& state) {
    return state->SkillPanel->SkillId;
  });
  // The chance is rolled last, when a counter strike is found and the hit qualifies. The overload
  // that takes a hit must be called, as the counter strike's ordinary `Do` is empty.
  if (counter != skills.end() && RandomHelper::RandomRate((*counter)->Rate)) (*counter)->Do(*hit);
}

std::vector<AttackData> Skill_Attack::EnemyAlone() const {
  const APlayer* enemy = SelfPlayer->Enemy();
  if (!enemy) return {};
  return {{enemy->ID, enemy->Cell}};
}

std::vector<AttackData> Skill_Attack::NearestFirst() const {
  std::vector<AttackData> targets = EnemyAlone();
  // The enemy counts toward the limit: an `EnemyMax` of 3 leaves room for two others. The
  // comparison is by value, so a negative limit does not turn into a huge unsigned one.
  const auto isFull = [&] { return std::cmp_greater_equal(targets.size(), SkillPanel->EnemyMax); };
  if (targets.empty() || isFull()) return targets;

  std::vector<Cell> cells = CellsTowardEnemy();
  // The enemy already heads the list and must not be struck twice.
  std::erase(cells, targets.front().Cell);
  // The loop below stops once the list is full, so the order decides who is struck.
  SortByDistance(cells, SelfPlayer->Cell);
  for (const AttackData& foe : FoesOn(cells)) {
    if (isFull()) break;
    targets.push_back(foe);
  }
  return targets;
}

std::vector<Cell> Skill_Attack::CellsTowardEnemy() const {
  const APlayer* enemy = SelfPlayer->Enemy();
  if (!enemy) return {};
  return RangeCells(SelfPlayer->Cell, enemy->Cell);
}

void Skill_Attack::SortByDistance(std::vector<Cell>& cells, Cell origin) {
  // A stable sort keeps equally distant cells in the order in which they came, so ties always fall
  // the same way.
  std::ranges::stable_sort(cells, {}, [origin](Cell cell) { return Distance(origin, cell); });
}

}  // namespace idle
