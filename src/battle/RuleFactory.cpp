/*
 * Turns a RuleType into a newly built rule that the caller owns. The parameters reach just the
 * rules whose constructors take them: Normal, Survivors, Infinite and Babel are built without
 * them, so what the caller puts there makes no difference to those modes. A caller must be ready
 * for a null result and check it before using the rule.
 */
#include "battle/RuleFactory.h"

#include "battle/modes/BattleRule_Normal.h"
#include "battle/modes/BattleRule_Survivors.h"
#include "battle/modes/duels/BattleRule_HeroPhantom.h"
#include "battle/modes/duels/BattleRule_Legacy.h"
#include "battle/modes/duels/BattleRule_Phantom.h"
#include "battle/modes/duels/BattleRule_World.h"
#include "battle/modes/maps/BattleRule_EquipCopy.h"
#include "battle/modes/maps/Battle_AnDian.h"
#include "battle/modes/maps/Battle_BossFamily.h"
#include "battle/modes/pills/BattleRule_Pill.h"
#include "battle/modes/waves/BattleRule_Babel.h"
#include "battle/modes/waves/BattleRule_Infinite.h"
#include "battle/modes/waves/BattleRule_Myth.h"
#include "battle/modes/waves/Battle_Defend.h"

namespace idle {

std::unique_ptr<ABattleRule> MakeBattleRule(RuleType type, const BattleParams& params) {
  // There is no default label, so a compiler that checks switches over enums can point out a mode
  // that was added without a case here.
  switch (type) {
    case RuleType::Normal:
      return std::make_unique<BattleRule_Normal>();
    case RuleType::Survivors:
      return std::make_unique<BattleRule_Survivors>();
    case RuleType::EquipCopy:
      return std::make_unique<BattleRule_EquipCopy>(params);
    case RuleType::BossFamily:
      return std::make_unique<Battle_BossFamily>(params);
    case RuleType::Phantom:
      return std::make_unique<BattleRule_Phantom>(params);
    case RuleType::AnDian:
      return std::make_unique<Battle_AnDian>(params);
    case RuleType::Defend:
      return std::make_unique<Battle_Defend>(params);
    case RuleType::HeroPhantom:
      return std::make_unique<BattleRule_HeroPhantom>(params);
    case RuleType::Mine:
      // Listed with an explicit null so that mining counts as a handled mode and not as a
      // forgotten one.
      return nullptr;
    case RuleType::Infinite:
      return std::make_unique<BattleRule_Infinite>();
    case RuleType::Legacy:
      return std::make_unique<BattleRule_Legacy>(params);
    case RuleType::Pill:
      return std::make_unique<BattleRule_Pill>(params);
    case RuleType::Babel:
      return std::make_unique<BattleRule_Babel>();
    case RuleType::Myth:
      return std::make_unique<BattleRule_Myth>(params);
    case RuleType::World:
      return std::make_unique<BattleRule_World>(params);
    case RuleType::Pill2:
      return std::make_unique<BattleRule_Pill2>(params);
    case RuleType::Pill3:
      return std::make_unique<BattleRule_Pill3>(params);
  }
  // Reached when the value matches none of the cases, for example a number cast to RuleType; the
  // caller gets null, as for mining.
  return nullptr;
}

}  // namespace idle
