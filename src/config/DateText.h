#pragma once

#include <string_view>

#include "core/TimeHelper.h"

namespace idle {

// Reads a table's date, "2025-01-31" or "2025-01-31 23:59:59". Throws std::invalid_argument for any
// other text, and for a day or time that does not exist.
DateTime ParseDate(std::string_view text);

}  // namespace idle
