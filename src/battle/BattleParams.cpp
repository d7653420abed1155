/*
 * Reads named battle parameters by their exact stored type.
 */
#include "battle/BattleParams.h"

#include <fmt/format.h>

#include <stdexcept>

namespace idle {
namespace {

template <class T>
T Read(const BattleParams::Values& values, std::string_view key) {
  const auto found = values.find(key);
  // The end test must come first, as there is no value to inspect without an entry. Nothing is
  // widened: an int read through Long throws.
  if (found == values.end() || !std::holds_alternative<T>(found->second)) {
    throw std::invalid_argument(
        fmt::format("battle parameter \"{0}\" is missing or of another type", key));
  }
  return std::get<T>(found->second);
}

}  // namespace

int BattleParams::Int(std::string_view key) const { return Read<int>(values_, key); }

std::int64_t BattleParams::Long(std::string_view key) const {
  return Read<std::int64_t>(values_, key);
}

}  // namespace idle
