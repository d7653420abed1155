/*
 * Looks up a feature's opening level in one constant map; the level itself counts, so SoulRing is
 * closed at 39 and open at 40.
 */
#include "config/SystemConfigHelper.h"

namespace idle {

const SystemConfigCategory& SystemConfigCategory::Instance() {
  static const SystemConfigCategory kInstance;
  return kInstance;
}

bool SystemConfigHelper::CheckRequireLevel(SystemEnum id, std::int64_t heroLevel) {
  const auto& unlockLevels = SystemConfigCategory::Instance().SystemDict;
  const auto unlock = unlockLevels.find(id);
  return unlock == unlockLevels.end() || heroLevel >= unlock->second;
}

}  // namespace idle
