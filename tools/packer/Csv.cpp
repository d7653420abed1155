/*
 * Consumes the text from front to back in one pass: what Take and TakeUntil match leaves rest_,
 * and a Take that fails changes nothing, so alternatives can be tried in turn. line_ must advance
 * with each line break passed, as records and errors report it.
 */
#include "packer/Csv.h"

#include <algorithm>

namespace idle::packer {
namespace {

class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : rest_(text) { Take("\xEF\xBB\xBF"); }

  std::vector<CsvRecord> Records() {
    std::vector<CsvRecord> records;
    while (!rest_.empty()) {
      // Stops before the line break, which TakeLineEnd then takes and counts.
      if (Take("#")) TakeUntil("\n");
      if (!TakeLineEnd()) records.push_back(Record());
    }
    return records;
  }

 private:
  CsvRecord Record() {
    CsvRecord record{.line = line_};
    do {
      // A comma always calls for another field, so "a,b," gives three, the last one empty.
      record.fields.push_back(Take("\"") ? QuotedField() : std::string(TakeUntil(",\r\n")));
    } while (Take(","));
    if (!TakeLineEnd()) throw CsvError(line_, "a field goes on after its closing quote");
    return record;
  }

  std::string QuotedField() {
    std::string field;
    while (true) {
      field += TakeUntil("\"");
      if (!Take("\"")) throw CsvError(line_, "a quote is never closed");
      // A doubled quote stands for one: "" inside quotes goes on as ", while a single one ends the
      // field.
      if (!Take("\"")) break;
      field += '"';
    }
    line_ += static_cast<int>(std::ranges::count(field, '\n'));
    return field;
  }

  bool TakeLineEnd() {
    // The end of the text also ends a line, so the last record needs no line break.
    if (!rest_.empty() && !Take("\n") && !Take("\r\n")) return false;
    ++line_;
    return true;
  }

  bool Take(std::string_view expected) {
    if (!rest_.starts_with(expected)) return false;
    rest_.remove_prefix(expected.size());
    return true;
  }

  std::string_view TakeUntil(std::string_view stops) {
    const std::string_view taken = rest_.substr(0, rest_.find_first_of(stops));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::string_view rest_;
  int line_ = 1;
};

}  // namespace

std::vector<CsvRecord> ParseCsv(std::string_view text) { return CsvReader(text).Records(); }

}  // namespace idle::packer
