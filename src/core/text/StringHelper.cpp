/*
 * Writes numbers as short texts with myriad units, reads them back, and builds attribute texts on
 * top of that. A double is rounded, spelled out as plain digits by DigitsOf and then shortened by
 * the digit-string FormatNumber; StringToNumber goes the other way by adding up the units' powers
 * of ten. Attribute texts choose between this short form, plain decimals and a count of nines. The
 * readers share Parse, which takes a text as a whole or throws.
 */
#include "core/text/StringHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "core/PlayerHelper.h"
#include "core/text/Utf8.h"

namespace idle::StringHelper {
namespace {

// Unit i stands for 10^(4 * (i + 1)).
constexpr std::array<std::string_view, 47> UnitList{
    "万", "亿", "兆", "京", "垓", "秭", "穰", "沟", "涧", "正", "载", "极", "恒", "河", "沙", "阿",
    "僧", "祇", "那", "由", "他", "不", "可", "思", "议", "无", "量", "大", "数", "古", "戈", "尔",
    "频", "波", "罗", "天", "地", "玄", "黄", "宇", "宙", "洪", "荒", "日", "月", "盈", "昃"};
constexpr std::array<std::string_view, 11> LayerChinaList{"零", "一", "二", "三", "四", "五",
                                                          "六", "七", "八", "九", "十"};

constexpr std::size_t kGroupDigits = 4;
constexpr std::size_t kShownDigits = 3;
constexpr int kAttributeDecimals = 8;
constexpr double kBigAttributeValue = 10'000'000;
constexpr double kResistInNines = 99.99999999;

std::string_view WithoutTrailingZeros(std::string_view digits) {
  return digits.substr(0, digits.find_last_not_of('0') + 1);
}

// Beyond the last unit they combine: 48 groups are "万昃".
std::string UnitsOf(std::size_t groups) {
  std::string units;
  while (groups > 0) {
    const auto taken = std::min(groups, UnitList.size());
    units.insert(0, UnitList[taken - 1]);
    groups -= taken;
  }
  return units;
}

template <class Number>
Number Parse(std::string_view text, auto... base) {
  Number value{};
  const auto* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
  // from_chars stops quietly at the first character it cannot use, and for a double it also reads
  // "inf" and "nan". So "12x" is caught by the test of stop, and "nan" by isfinite.
  if (error != std::errc{} || stop != end || !std::isfinite(value)) {
    throw std::invalid_argument(fmt::format("Not a number: {}", text));
  }
  return value;
}

// The shortest decimal that reads back as the same double is what the value means: 1e24 is stored
// as 999999999999999983222784, and 1999999999999999 is held exactly, so must not be rounded up.
std::string DigitsOf(double wholeMagnitude) {
  std::array<char, 32> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), wholeMagnitude,
                                     std::chars_format::scientific);
  const std::string_view scientific(buffer.data(), written.ptr);
  const auto mark = scientific.find('e');
  std::string digits(scientific.substr(0, mark));
  if (digits.size() > 1) digits.erase(1, 1);
  // 12345 arrives as "1.2345e+04": the digits are "12345", and the exponent, read from behind
  // "e+", asks for 4 + 1 places. The input must be whole: then this pads with zeros and never cuts
  // digits off.
  digits.resize(Parse<std::size_t>(scientific.substr(mark + 2)) + 1, '0');
  return digits;
}

}  // namespace

std::string FormatNumber(std::string_view digits, std::string_view unit) {
  if (digits.starts_with('-')) return "-" + FormatNumber(digits.substr(1), unit);
  if (digits.size() <= kGroupDigits) return fmt::format("{}{}", digits, unit);

  // The first group has 1 to 4 digits, and decimals fill it up to three: 123456789 has one leading
  // digit and gives "1.23亿", 12345678 has four and gives "1234万".
  const auto leading = (digits.size() - 1) % kGroupDigits + 1;
  const auto decimalCount = kShownDigits - std::min(leading, kShownDigits);
  const auto decimals = WithoutTrailingZeros(digits.substr(leading, decimalCount));
  return fmt::format("{}{}{}{}{}", digits.substr(0, leading), decimals.empty() ? "" : ".", decimals,
                     UnitsOf((digits.size() - 1) / kGroupDigits), unit);
}

std::string FormatNumber(double value) {
  if (std::isnan(value)) return "未知";
  const auto whole = std::round(value);
  const auto text = std::isinf(whole) ? "无穷" : FormatNumber(DigitsOf(std::abs(whole)), "");
  // -0.4 rounds to -0.0, which is not below zero, so it gives "0" without a sign.
  return whole < 0 ? "-" + text : text;
}

double StringToNumber(std::string_view text) {
  if (text.empty()) return 0;
  std::string number;
  std::size_t exponent = 0;
  for (const auto character : Utf8::Characters(text)) {
    if (const auto unit = std::ranges::find(UnitList, character); unit != UnitList.end()) {
      exponent += kGroupDigits * (unit - UnitList.begin() + 1);
    } else {
      number += character;
    }
  }
  number = Utf8::Trim(number);
  // "1.5万亿" leaves "1.5" and 4 + 8, read as "1.5E12"; parsing once avoids the rounding of a
  // separate multiplication. "万" alone leaves "E4", which throws.
  return Parse<double>(exponent > 0 ? fmt::format("{}E{}", number, exponent) : number);
}

std::string FormatDecimal(double value, int maxDecimals) {
  if (!std::isfinite(value)) return FormatNumber(value);
  auto text = fmt::format("{:.{}f}", value, maxDecimals);
  // With no decimals there is no point to stop the trimming, and "100" would become "1".
  if (maxDecimals > 0) text.resize(WithoutTrailingZeros(text).size());
  if (text.ends_with('.')) text.pop_back();
  return text == "-0" ? "0" : text;
}

std::string GetChinaNumber(std::int64_t n) {
  // A negative n turns into a huge index, for which at() throws std::out_of_range.
  if (n < std::ssize(LayerChinaList)) return std::string(LayerChinaList.at(n));
  std::string text;
  for (const char digit : std::to_string(n)) text += LayerChinaList[digit - '0'];
  return text;
}

std::string FormatAttrValueName(int attrId) { return PlayerHelper::DisplayName(attrId); }

std::string FormatAttrValueText(int attrId, double value) {
  // Between these bounds eight decimals could round up to "100", so the nines are counted instead.
  if (AttributeEnum{attrId} == AttributeEnum::MulDamageResist && value > kResistInNines &&
      value < 100) {
    return BuildMulResist(value);
  }
  const auto number =
      value >= kBigAttributeValue ? FormatNumber(value) : FormatDecimal(value, kAttributeDecimals);
  return PlayerHelper::IsPercent(attrId) ? number + "%" : number;
}

std::string FormatAttrText(int attrId, double value, std::string_view separator) {
  return fmt::format("{}{}{}", FormatAttrValueName(attrId), separator,
                     FormatAttrValueText(attrId, value));
}

std::string BuildMulResist(double value) {
  // The largest value with 15 digits that is still below 100; anything closer would round up to it.
  constexpr double kAllNines = 99.9999999999999;
  constexpr std::size_t kWholeNines = 2;
  // The # keeps the point and the trailing zeros, so 99.9995 reads "99.9995000000000": three nines
  // after the point and the two assumed before it give "5个9". The value must therefore be at least
  // 99. When all decimals are nines the search returns npos, and their number is used instead.
  const auto text = fmt::format("{:#.15g}", std::min(value, kAllNines));
  const auto decimals = text.substr(text.find('.') + 1);
  return fmt::format("{}个9",
                     kWholeNines + std::min(decimals.find_first_not_of('9'), decimals.size()));
}

std::string Colored(std::string_view hexColor, std::string_view text) {
  return fmt::format("<color=#{}>{}</color>", hexColor, text);
}

std::vector<int> ConvertSkillParams(std::string_view text) {
  std::vector<int> values;
  while (!text.empty()) {
    const auto piece = text.substr(0, text.find(','));
    // "1,,2," gives 1 and 2, but a piece of blanks is not empty until it is trimmed, so it throws.
    if (!piece.empty()) values.push_back(Parse<int>(Utf8::Trim(piece)));
    // The last piece may have no comma behind it, so the step is capped at what is left.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
  }
  return values;
}

std::vector<std::uint8_t> ToUtf8(std::string_view text) { return {text.begin(), text.end()}; }
std::vector<std::uint8_t> ToBytes(std::string_view text) { return ToUtf8(text); }
std::vector<std::uint8_t> ToByteArray(std::string_view text) { return ToUtf8(text); }

std::vector<std::uint8_t> HexToBytes(std::string_view hex) {
  // Tested first, because the last piece would otherwise be a single digit, which Parse accepts.
  if (hex.size() % 2 != 0) {
    throw std::invalid_argument(
        fmt::format("The binary key cannot have an odd number of digits: {0}", hex));
  }
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2)
    bytes.push_back(Parse<std::uint8_t>(hex.substr(i, 2), 16));
  return bytes;
}

}  // namespace idle::StringHelper
