#include "battle/RuleFactory.h"

#include "battle/modes/BattleRule_EquipCopy.h"
#include "battle/modes/BattleRule_Normal.h"
#include "battle/modes/BattleRule_Survivors.h"
#include "battle/modes/Battle_BossFamily.h"

namespace idle {

std::unique_ptr<ABattleRule> MakeBattleRule(RuleType type, const BattleParams& params) {
  switch (type) {
    case RuleType::Normal:
      return std::make_unique<BattleRule_Normal>();
    case RuleType::Survivors:
      return std::make_unique<BattleRule_Survivors>();
    case RuleType::EquipCopy:
      return std::make_unique<BattleRule_EquipCopy>(params);
    case RuleType::BossFamily:
      return std::make_unique<Battle_BossFamily>(params);
    default:
      return nullptr;
  }
}

}  // namespace idle
