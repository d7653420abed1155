#pragma once

#include "core/enums/BattleEnums.h"

namespace idle {

// One hit, as its target takes it.
struct DamageResult {
  DamageResult(double damage, double extendDamage, MsgType type, idle::RoleType roleType)
      : Type(type), RoleType(roleType), Damage(damage), ExtendDamage(extendDamage) {}
  DamageResult(int fromId, double damage, MsgType type, idle::RoleType roleType)
      : Type(type), RoleType(roleType), Damage(damage), FromId(fromId) {}

  MsgType Type;  // Crit or Damage
  idle::RoleType RoleType;
  double Damage;
  double ExtendDamage = 0;  // drawn from the attacker's hit points
  int FromId = 0;           // the unit that the hit is credited to
};

}  // namespace idle
