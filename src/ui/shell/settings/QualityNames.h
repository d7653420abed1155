#pragma once

#include <array>
#include <span>

namespace idle {

enum class QualityColor { White = 1, Green, Blue, Purple, Orange, Red, Golden, DarkGold };

// The names of a run of qualities, both ends included, as the settings' lists offer them.
inline std::span<const char* const> QualityNames(QualityColor first, QualityColor last) {
  static constexpr std::array kNames{"白色", "绿色", "蓝色", "紫色",
                                     "橙色", "红色", "金色", "暗金"};
  return std::span(kNames).first(static_cast<int>(last)).subspan(static_cast<int>(first) - 1);
}

}  // namespace idle
