/*
 * Remembers the cell of the last accepted click, starting from the hero's own; a click counts only
 * while the rule waits for input, and it ends that wait.
 */
#include "battle/modes/BattleRule_Survivors.h"

#include "battle/PlayerManager.h"
#include "battle/grid/MapData.h"
#include "battle/units/Hero.h"

namespace idle {

void BattleRule_Survivors::OnBattleStart() {
  if (const Hero* hero = Units().GetHero()) lastClickCell = hero->Cell;
}

void BattleRule_Survivors::OnPointerClick(Vector2 position) {
  if (actionType != PlayerActionType::WaitingInput) return;
  lastClickCell = MapData::GetLocalCell(position);
  actionType = PlayerActionType::InputEnd;
}

}  // namespace idle
