#pragma once

#include "core/EnumHelper.h"

namespace idle {

// The battle modes. Normal is the endless tower, AnDian the dark hall.
enum class RuleType : int {
  Normal = 0,
  Survivors = 1,
  EquipCopy = 2,
  Phantom = 3,
  BossFamily = 4,
  AnDian = 5,
  Defend = 6,
  HeroPhantom = 7,
  Mine = 8,
  Infinite = 9,
  Legacy = 10,
  Pill = 11,
  Babel = 12,
  Myth = 13,
  World = 14,
  Pill2 = 15,
  Pill3 = 16,
};

// The camp of a unit. Valet is a summon, Defend the defended city, Duplication a clone.
enum class PlayerType : int {
  Hero = 0,
  Enemy = 1,
  Valet = 2,
  Defend = 3,
  HeroPhatom = 4,
  Duplication = 5,
};

// The kind of a floating text over a unit.
enum class MsgType : int {
  Normal = 0,
  Damage = 1,
  Restore = 2,
  Crit = 3,
  Effect = 4,
  Other = 5,
  SkillName = 6,
  Miss = 7,
  SP = 8,
  Ring = 9,
};

// The school that a skill, a hit or a piece of equipment belongs to.
enum class RoleType : int {
  Warrior = 1,
  Mage = 2,
  Warlock = 3,
  All = 99,
};

// The area shape of a skill. The skill table gives it by name.
enum class AttackGeometryType : int {
  FrontRow = 0,
  Cross = 1,
  Square = 2,
  Diamond = 3,
  FullBox = 4,
  Arc = 5,
  Chase = 8,
  Circle = 9,
};

EnumHelper::Names<AttackGeometryType> EnumNames(AttackGeometryType);

}  // namespace idle
