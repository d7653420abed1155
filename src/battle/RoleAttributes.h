#pragma once

#include <array>

#include "core/enums/Attributes.h"

namespace idle {

// The attributes that serve the skills of one role.
struct RoleAttributes {
  AttributeEnum Attack;
  AttributeEnum SkillPercent;
  AttributeEnum SkillDamage;
  AttributeEnum SkillRise;
  AttributeEnum DamageRise;

  // None for a role other than warrior (1), mage (2) and warlock (3).
  static const RoleAttributes* Of(int role) {
    using enum AttributeEnum;
    static constexpr std::array<RoleAttributes, 3> kRoles{{
        {PhyAtt, WarriorSkillPercent, WarriorSkillDamage, SkillPhyDamage, PhyDamage},
        {MagicAtt, MageSkillPercent, MageSkillDamage, SkillMagicDamage, MagicDamage},
        {SpiritAtt, WarlockSkillPercent, WarlockSkillDamage, SkillSpiritDamage, SpiritDamage},
    }};
    return role >= 1 && role <= static_cast<int>(kRoles.size()) ? &kRoles.at(role - 1) : nullptr;
  }
};

}  // namespace idle
