/*
 * Runs the checks in turn on the same data, so that their faults add up in a fixed order.
 */
#include "packer/checks/Checks.h"

namespace idle::packer {

void CheckAll(GameData& data) {
  for (const auto check : {CheckValues, CheckReferences, CheckCoverage, CheckCosts, CheckItemRules,
                           CheckEquipRules, CheckSkillRules, CheckModeRules, CheckGrowthRules}) {
    check(data);
  }
}

}  // namespace idle::packer
