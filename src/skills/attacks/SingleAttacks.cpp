/*
 * Gives the single-target attacks their special courses: repeated rounds, leaps from foe to foe,
 * and a charge. The repeat replaces the whole cast but keeps the base's begin, hit and finish
 * steps; the leap changes only the target list; the charge moves the caster and then runs the
 * ordinary attack.
 */
#include "skills/attacks/SingleAttacks.h"

#include <algorithm>
#include <utility>

#include "battle/PlayerManager.h"
#include "battle/units/APlayer.h"

namespace idle {

void Skill_Attack_Single_Repeat::Do(SkillRunType runType) {
  Cast cast = BeginCast();
  const std::vector<AttackData> targets = GetAllTargets();
  if (targets.empty()) return;

  // The strikes are counted over the whole cast: once they reach the cap, each further round
  // lands a single one.
  int strikes = 0;
  // With an `EnemyMax` of 3, three targets and 4 rounds without a miss, the first round lands 3
  // strikes and the others 1 each, 6 in all.
  for (std::int64_t round = 0; round < SkillPanel->DivineAmount(); ++round) {
    for (const AttackData& target : targets) {
      // The targets are chosen once, so each is looked up again: an earlier strike may have
      // removed it.
      if (APlayer* unit = Units().GetPlayer(target.Tid)) {
        Play({unit->Cell});
        // A miss is not counted, and the round goes on to the next target.
        if (!TryHit(*unit, cast)) continue;
      }
      if (++strikes >= SkillPanel->EnemyMax) break;
    }
  }
  FinishCast(cast, runType);
}

std::vector<AttackData> Skill_Attack_Single_Rejection::GetAllTargets() const {
  std::vector<AttackData> chain = EnemyAlone();
  if (chain.empty()) return chain;

  const std::int64_t leaps = SkillPanel->DivineAmount();
  const Cell enemyCell = chain.front().Cell;
  Cell from = SelfPlayer->Cell;
  for (std::int64_t pass = 0; pass < leaps; ++pass) {
    std::vector<Cell> cells = RangeCells(from, enemyCell);
    // Foes already in the chain are taken out on every pass, so none is struck twice.
    for (const AttackData& link : chain) std::erase(cells, link.Cell);
    SortByDistance(cells, enemyCell);

    const std::vector<AttackData> foes = FoesOn(cells);
    // With nobody found, `from` would not move and the next pass would search the same cells.
    if (foes.empty()) break;
    for (const AttackData& foe : foes) {
      // The enemy itself is not a leap, so an amount of 3 allows a chain of 4.
      if (std::cmp_greater(chain.size(), leaps)) return chain;
      chain.push_back(foe);
      from = foe.Cell;
    }
  }
  return chain;
}

// Being in range is not enough: there must also be a cell to land on.
bool Skill_Yeman::IsCanUse() const { return Skill_Attack::IsCanUse() && GetMoveCell(); }

void Skill_Yeman::Do(SkillRunType runType) {
  // The move comes first, so the strike is made from the new cell.
  if (const std::optional<Cell> cell = GetMoveCell()) SelfPlayer->Move(*cell);
  Skill_Attack::Do(runType);
}

std::optional<Cell> Skill_Yeman::GetMoveCell() const {
  const APlayer* enemy = SelfPlayer->Enemy();
  if (!enemy) return std::nullopt;
  // Already next to the enemy, the caster stays where it is.
  if (Distance(SelfPlayer->Cell, enemy->Cell) == 1) return SelfPlayer->Cell;

  std::vector<Cell> cells = CellsTowardEnemy();
  SortByDistance(cells, SelfPlayer->Cell);
  // Taken cells are passed over, which rules out the enemy's own cell should the area hold it.
  const auto empty =
      std::ranges::find_if(cells, [](Cell cell) { return !Units().GetPlayer(cell); });
  if (empty == cells.end()) return std::nullopt;
  return *empty;
}

}  // namespace idle
