#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Short texts that many screens write in the same way.
namespace idle {

// A name broken after its second character, to fit a small cell.
std::string InTwoLines(std::string_view name);
// "三阶" for 3.
std::string LayerName(int layer);
// A level in digits, or as a big number from a million on.
std::string ShortLevel(std::int64_t level);
// "第一卷", "第二卷", ... for the unit "卷".
std::vector<std::string> OrdinalLabels(int count, std::string_view unit);

}  // namespace idle
