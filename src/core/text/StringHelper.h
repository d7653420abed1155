#pragma once

#include <fmt/core.h>

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums/Attributes.h"

// The texts of numbers and attributes as the player reads them, and their readers.
namespace idle::StringHelper {

// The big-number text: three digits, cut off, and myriad units (12345 gives "1.23万"). A double is
// rounded to a whole number first.
std::string FormatNumber(std::string_view digits, std::string_view unit);
std::string FormatNumber(double value);
std::string FormatNumber(std::integral auto value) {
  return FormatNumber(std::to_string(value), "");
}
// Reads a big-number text; the empty text is 0. Throws std::invalid_argument for any other text.
double StringToNumber(std::string_view text);

// Up to `maxDecimals` decimals, without trailing zeros or an exponent.
std::string FormatDecimal(double value, int maxDecimals);
// "零" to "十"; larger numbers digit by digit.
std::string GetChinaNumber(std::int64_t n);

// Attribute texts. The name of an attribute that has none throws std::out_of_range.
std::string FormatAttrValueName(int attrId);
std::string FormatAttrValueText(int attrId, double value);
std::string FormatAttrText(int attrId, double value, std::string_view separator = "");
// A resistance just under 100 as its count of nines: 99.9999999999 gives "12个9".
std::string BuildMulResist(double value);

// `text` inside a colour tag; `hexColor` comes without "#".
std::string Colored(std::string_view hexColor, std::string_view text);

// The whole numbers of a comma-separated text. Throws std::invalid_argument for any other piece.
std::vector<int> ConvertSkillParams(std::string_view text);

std::string Fmt(std::string_view text, const auto&... args) {
  return fmt::format(fmt::runtime(text), args...);
}

// " [1, 2, 3]". The ranged form keeps the ", " after every element but the array's last.
template <class T>
std::string ArrayToString(const std::vector<T>& array, std::size_t index, std::size_t count) {
  std::string text = " [";
  for (auto i = index; i < index + count; ++i) {
    text += fmt::format("{}{}", array.at(i), i + 1 == array.size() ? "" : ", ");
  }
  return text + "]";
}

template <class T>
std::string ArrayToString(const std::vector<T>& array) {
  return ArrayToString(array, 0, array.size());
}

// "1,2,3,".
template <class T>
std::string ListToString(const std::vector<T>& list) {
  std::string text;
  for (const auto& element : list) text += fmt::format("{},", element);
  return text;
}

// Texts are UTF-8 throughout the game, so the first three agree.
std::vector<std::uint8_t> ToUtf8(std::string_view text);
std::vector<std::uint8_t> ToBytes(std::string_view text);
std::vector<std::uint8_t> ToByteArray(std::string_view text);
// Throws std::invalid_argument for an odd length or a character that is not hexadecimal.
std::vector<std::uint8_t> HexToBytes(std::string_view hex);

}  // namespace idle::StringHelper
