#pragma once

#include <string_view>

namespace idle {

// Each channel is a fraction from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  bool operator==(const Color&) const = default;
};

namespace ColorHelper {

// Reads "RRGGBB" or "RRGGBBAA", with or without "#". Throws std::invalid_argument for other texts.
Color HexToColor(std::string_view hex);
Color GetColorByQuality(int quality);

}  // namespace ColorHelper
}  // namespace idle
