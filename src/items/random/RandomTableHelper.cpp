/*
 * Replaces a random generator with a table of digits, so that a roll depends only on the table and
 * on the caller's RandomRecord. Random reads numbers as long as its upper bound until one fits the
 * range, and ReadNumber moves the cursor on after each. One table, from the data folder or built
 * in, serves the whole program through Instance.
 */
#include "items/random/RandomTableHelper.h"

#include <algorithm>
#include <exception>

#include "core/Log.h"
#include "engine/Engine.h"

namespace idle {
namespace {

constexpr int kSide = 100;
constexpr int kDigitCount = kSide * kSide;

std::string BuiltInDigits() {
  // Saved cursors point into these digits, so the seed never changes.
  constexpr std::uint64_t kSeed = 20250428;
  RandomSource source(kSeed);
  std::string digits(kDigitCount, '0');
  for (char& digit : digits) digit = static_cast<char>('0' + source.Range(0, 10));
  return digits;
}

// ReadNumber indexes and converts digits without checks, relying on this test. Even a line break
// at the end of the file makes the size wrong and brings in the built-in digits.
bool IsWholeTable(const std::string& digits) {
  return digits.size() == kDigitCount &&
         std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; });
}

// The remainder of a negative number is negative in C++, hence the second step: -1 becomes 99, and
// 100 becomes 0.
int OnTable(int position) { return (position % kSide + kSide) % kSide; }

}  // namespace

const RandomTableHelper& RandomTableHelper::Instance() {
  static const RandomTableHelper table = FromDataFolder();
  return table;
}

RandomTableHelper RandomTableHelper::FromDataFolder() {
  const IFileSystem& files = Engine::Get().Files();
  const std::string path = files.DataFolder() + "/back/back4.json";
  try {
    if (files.Exists(path)) return RandomTableHelper(files.Read(path));
  } catch (const std::exception& failure) {
    Log::Warning(failure.what());
  }
  return RandomTableHelper(BuiltInDigits());
}

RandomTableHelper::RandomTableHelper(std::string digits)
    : digits_(IsWholeTable(digits) ? std::move(digits) : BuiltInDigits()) {}

int RandomTableHelper::Random(int lower, int upper, RandomRecord& record) const {
  if (upper <= 0 || lower >= upper) return 0;
  // The length is that of the excluded bound itself, so for 100 three digits are read and only 000
  // to 099 can fit. Numbers that don't fit still use up cursor positions.
  const auto length = static_cast<int>(std::to_string(upper).size());
  for (int tries = 0; tries < kDigitCount; ++tries) {
    const std::int64_t number = ReadNumber(length, record);
    if (lower <= number && number < upper) return static_cast<int>(number);
  }
  // The cursor has come full circle: no number of the table lies in the range.
  return static_cast<int>(lower + ReadNumber(length, record) % (std::int64_t{upper} - lower));
}

std::int64_t RandomTableHelper::ReadNumber(int length, RandomRecord& record) const {
  const int x = OnTable(record.x);
  const int y = OnTable(record.y);
  std::int64_t number = 0;
  for (int i = 0; i < length; ++i) {
    // Digits run along a row and wrap within it: three digits from column 98 come from columns 98,
    // 99 and 0.
    const int index = y * kSide + OnTable(x + i);
    number = number * 10 + (digits_[static_cast<std::size_t>(index)] - '0');
  }
  record.y = OnTable(y + 1);
  // The cursor goes down a column and moves to the next one after the last row, so it visits all
  // 10,000 positions before repeating.
  record.x = record.y == 0 ? OnTable(x + 1) : x;
  return number;
}

}  // namespace idle
