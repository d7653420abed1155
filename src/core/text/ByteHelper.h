#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace idle::ByteHelper {

// Every byte in the given format: "x" or "X" for the letter case, then the least number of digits.
std::string ToHex(std::span<const std::uint8_t> bytes, std::string_view format = "x2");

}  // namespace idle::ByteHelper
