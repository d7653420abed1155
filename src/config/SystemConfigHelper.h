#pragma once

#include <cstdint>
#include <map>

namespace idle {

// The features that open at a hero level.
enum class SystemEnum : int {
  MonsterQuanlity = 1,
  SoulRing = 2,
};

struct SystemConfigCategory {
  static const SystemConfigCategory& Instance();

  std::map<SystemEnum, int> SystemDict{{SystemEnum::MonsterQuanlity, 5},
                                       {SystemEnum::SoulRing, 40}};
};

namespace SystemConfigHelper {

// Whether a hero of that level has the feature. One that SystemDict lacks is always open.
bool CheckRequireLevel(SystemEnum id, std::int64_t heroLevel);

}  // namespace SystemConfigHelper
}  // namespace idle
