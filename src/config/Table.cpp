/*
 * Holds the parts of a table that do not depend on its row type: the index from ids and keys to
 * row positions, and the exceptions for rows not found.
 */
#include "config/Table.h"

#include <fmt/format.h>

#include <stdexcept>

namespace idle {

void RowIndex::Add(std::string_view rowName, int id, std::size_t position) {
  if (!byId_.emplace(id, position).second) {
    throw std::runtime_error(fmt::format("{} has two rows with the id {}", rowName, id));
  }
}

// Positions keep the order of the calls, so adding rows in file order makes group searches find
// the first in the file.
void RowIndex::AddToGroup(int key, std::size_t position) { groups_[key].push_back(position); }

std::size_t RowIndex::PositionOf(int id) const {
  const auto found = byId_.find(id);
  return found == byId_.end() ? kAbsent : found->second;
}

std::span<const std::size_t> RowIndex::Group(int key) const {
  const auto found = groups_.find(key);
  // An unknown key gives an empty span, not an error.
  if (found == groups_.end()) return {};
  return found->second;
}

void ThrowMissingRow(std::string_view rowName, int id) {
  throw std::runtime_error(fmt::format("配置找不到，配置表名: {0}，配置id: {1}", rowName, id));
}

void ThrowNoMatchingRow(std::string_view rowName, std::string_view sought) {
  throw std::runtime_error(fmt::format("{} lacks {}", rowName, sought));
}

}  // namespace idle
