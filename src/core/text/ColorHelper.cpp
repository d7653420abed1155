/*
 * Turns hex texts into colours, and a quality number by way of the hex text configured for it.
 */
#include "core/text/ColorHelper.h"

#include <stdexcept>

#include "core/text/QualityConfigHelper.h"
#include "core/text/StringHelper.h"

namespace idle::ColorHelper {

Color HexToColor(std::string_view hex) {
  if (hex.starts_with('#')) hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) {
    throw std::invalid_argument("Hex string must be 6 or 8 characters long");
  }
  const auto bytes = StringHelper::HexToBytes(hex);
  const auto channel = [&](std::size_t i) {
    // Six digits give three bytes, so channel(3) finds none and alpha is 1: FF8000 gives 1,
    // 128/255, 0 and 1.
    return i < bytes.size() ? static_cast<float>(bytes[i]) / 255.0f : 1.0f;
  };
  return {channel(0), channel(1), channel(2), channel(3)};
}

Color GetColorByQuality(int quality) {
  return HexToColor(QualityConfigHelper::GetQualityColor(quality));
}

}  // namespace idle::ColorHelper
