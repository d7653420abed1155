/*
 * Reads a date by walking the text along a fixed shape, then proves it by converting to ticks and
 * back.
 */
#include "config/DateText.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace idle {
namespace {

// A '0' stands for any digit; other characters must match exactly.
constexpr std::string_view kShape = "0000-00-00 00:00:00";
constexpr std::size_t kDateLength = 10;

[[noreturn]] void ThrowBadDate(std::string_view text) {
  throw std::invalid_argument(fmt::format("'{}' is not a date like 2025-01-31 23:59:59", text));
}

}  // namespace

DateTime ParseDate(std::string_view text) {
  // Checking the length first keeps every index inside kShape and the fields within six.
  if (text.size() != kDateLength && text.size() != kShape.size()) ThrowBadDate(text);
  DateTime date{.Year = 0, .Month = 0, .Day = 0};
  const std::array fields{&date.Year, &date.Month,  &date.Day,
                          &date.Hour, &date.Minute, &date.Second};
  std::size_t field = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (kShape[i] == '0' && text[i] >= '0' && text[i] <= '9') {
      *fields[field] = *fields[field] * 10 + (text[i] - '0');
    } else if (kShape[i] == text[i]) {
      // A separator ends the number: "2025-01" builds 2, 20, 202, 2025, then starts on the month.
      ++field;
    } else {
      ThrowBadDate(text);
    }
  }
  // A day or time that does not exist comes back from the round trip as another.
  if (date.Year == 0 || DateTime::FromTicks(date.Ticks()) != date) ThrowBadDate(text);
  return date;
}

}  // namespace idle
