#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace idle::packer {

struct CsvRecord {
  int line = 0;  // where it starts, from 1
  std::vector<std::string> fields;
};

struct CsvError : std::runtime_error {
  CsvError(int line, const std::string& reason) : std::runtime_error(reason), line(line) {}

  int line;
};

// Reads comma-separated text with the usual quoting. Skips empty lines and those that start with #.
std::vector<CsvRecord> ParseCsv(std::string_view text);

}  // namespace idle::packer
