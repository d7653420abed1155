/*
 * Resets per-run values, derives a device identifier and advances random seeds.
 */
#include "core/AppHelper.h"

#include <algorithm>
#include <limits>

#include "core/EncryptionHelper.h"
#include "core/Numeric.h"
#include "core/text/Utf8.h"
#include "engine/Engine.h"

namespace idle::AppHelper {

void ResetRunValues() {
  DefendLevel = 0;
  BabelRecord = 0;
  CopyCount = 0;
}

std::string GetDeviceIdentifier() {
  constexpr std::size_t kLength = 10;
  // Changing the hash, length or case would give existing devices a new identifier.
  return Utf8::UpperCase(EncryptionHelper::Md5(Engine::Get().Host().DeviceId()).substr(0, kLength));
}

int RefreshSeed(int seed) {
  // Widened first, because adding 1 to the largest int would overflow.
  if (seed > 0) return WrapSeed(std::int64_t{seed} + 1);
  return Engine::Get().Random().Range(1, std::numeric_limits<int>::max() - 1);
}

}  // namespace idle::AppHelper
