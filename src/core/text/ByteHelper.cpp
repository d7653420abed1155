/*
 * Writes bytes as hexadecimal text, building one fmt pattern from the short format and applying it
 * to each byte.
 */
#include "core/text/ByteHelper.h"

#include <fmt/format.h>

#include <stdexcept>

namespace idle::ByteHelper {

std::string ToHex(std::span<const std::uint8_t> bytes, std::string_view format) {
  if (!format.starts_with('x') && !format.starts_with('X')) {
    throw std::invalid_argument(fmt::format("Not a hexadecimal format: {}", format));
  }
  // "x2" becomes {:02x}, which writes 10 as 0a.
  const auto pattern = fmt::format("{{:0{}{}}}", format.substr(1), format.front());
  std::string text;
  for (const auto byte : bytes) text += fmt::format(fmt::runtime(pattern), byte);
  return text;
}

}  // namespace idle::ByteHelper
