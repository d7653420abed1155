#pragma once

#include "core/enums/BattleEnums.h"

namespace idle {

// One hit. Its target writes back what it takes of it, so that whatever follows the hit (the
// caster's effects, the counter strike) reads the damage that really landed.
struct DamageResult {
  // A hit rolled against a target; the cast credits it to its caster.
  DamageResult(double damage, double extendDamage, MsgType type, idle::RoleType roleType)
      : Type(type), RoleType(roleType), Damage(damage), ExtendDamage(extendDamage) {}
  // A hit of `damage` alone, credited to the unit `fromId` (0 for no unit). Named, because an
  // id in the place of an amount would build a quite different hit without a word.
  static DamageResult From(int fromId, double damage, MsgType type, idle::RoleType roleType) {
    DamageResult hit(damage, 0, type, roleType);
    hit.FromId = fromId;
    return hit;
  }

  // Writes back that the target took none of the hit (it resisted it, a shield stood, or it was
  // already dead), so that nothing following the hit feeds on it.
  void TakeNothing() {
    Damage = 0;
    ExtendDamage = 0;
  }
  bool TookNothing() const { return Damage <= 0 && ExtendDamage <= 0; }

  MsgType Type;  // Crit or Damage
  idle::RoleType RoleType;
  double Damage;
  double ExtendDamage = 0;  // drawn from the attacker's hit points
  int FromId = 0;           // the unit that the hit is credited to
};

}  // namespace idle
