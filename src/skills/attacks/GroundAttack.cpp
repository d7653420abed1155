/*
 * Lays a skill on map cells and lets it strike the units there later. `Do` records the caster's
 * identity and attributes and adds the skill to each cell; `Run` then works from that record when
 * the caster is gone.
 */
#include "skills/attacks/GroundAttack.h"

#include "battle/grid/MapData.h"
#include "battle/units/APlayer.h"

namespace idle {

void Skill_Attack_Map::Do(SkillRunType /*runType*/) {
  casterId_ = SelfPlayer->ID;
  casterGroup_ = SelfPlayer->GroupId;
  casterAttributes_ = SelfPlayer->AttributeBonus;

  const std::vector<Cell> cells = GetPlayCells();
  Play(cells);
  // The cells receive a shared pointer, so this object must itself be owned by one.
  const auto self = std::static_pointer_cast<Skill_Attack_Map>(shared_from_this());
  for (const Cell& cell : cells) {
    if (MapCell* ground = CurrentMap().GetMapCell(cell)) ground->AddSkill(self);
  }
}

void Skill_Attack_Map::Run(APlayer& unit) const {
  if (unit.GroupId == casterGroup_) return;

  // While the caster exists, its present attributes count, not those recorded at the cast.
  const AttributeBonus& attacker = SelfPlayer ? SelfPlayer->AttributeBonus : casterAttributes_;
  if (DamageHelper::IsMiss(attacker, unit.AttributeBonus, SkillPanel->Accuracy)) {
    unit.ShowMiss();
    return;
  }
  DamageResult hit = DamageHelper::CalcDamage(attacker, unit.AttributeBonus, *SkillPanel);
  hit.FromId = casterId_;
  unit.OnHit(hit);
}

}  // namespace idle
