/*
 * Replaces what the reader would refuse or JSON cannot hold: numbers that are not finite, and
 * bytes that are not UTF-8.
 */
#include "core/json/JsonWriter.h"

#include <rapidjson/memorystream.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace idle::json {

double Writer::Finite(double number) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  return std::isnan(number) ? 0 : std::clamp(number, -kLargest, kLargest);
}

void Writer::WriteText(std::string_view text) {
  constexpr std::string_view kReplacement = "\uFFFD";
  std::string clean;
  while (!text.empty()) {
    rapidjson::MemoryStream bytes(text.data(), text.size());
    unsigned codePoint = 0;
    const bool valid = rapidjson::UTF8<>::Decode(bytes, &codePoint);
    // A bad byte is skipped alone, so decoding resumes right after it: a, 0xFF, b becomes a,
    // U+FFFD, b.
    const std::size_t length = valid ? bytes.Tell() : 1;
    clean += valid ? text.substr(0, length) : kReplacement;
    text.remove_prefix(length);
  }
  PlainText(clean);
}

}  // namespace idle::json
