/*
 * Builds short display strings from names and numbers without keeping any state; line breaks are
 * placed by counting characters, not bytes.
 */
#include "ui/shell/common/Labels.h"

#include "config/ConfigHelper.h"
#include "core/text/StringHelper.h"
#include "core/text/Utf8.h"

namespace idle {

std::string InTwoLines(std::string_view name) {
  constexpr std::size_t kFirstLineLength = 2;
  // A name of two characters or fewer comes back unchanged, so no empty second line trails it.
  if (Utf8::Length(name) <= kFirstLineLength) return std::string(name);
  return Utf8::Insert(name, kFirstLineLength, "\n");
}

std::string LayerName(int layer) {
  return std::string(ConfigHelper::LayerChinaList.at(layer)) + "阶";
}

std::string ShortLevel(std::int64_t level) {
  // 999'999 is still written in digits, while 1'000'000 goes to FormatNumber.
  constexpr std::int64_t kHighestInDigits = 999'999;
  return level > kHighestInDigits ? StringHelper::FormatNumber(level) : std::to_string(level);
}

std::vector<std::string> OrdinalLabels(int count, std::string_view unit) {
  std::vector<std::string> labels;
  // Numbers start at 1, and a count of 0 or less gives an empty list.
  for (int number = 1; number <= count; ++number) {
    labels.push_back(fmt::format("第{}{}", StringHelper::GetChinaNumber(number), unit));
  }
  return labels;
}

}  // namespace idle
