/*
 * Splits a table's comma-separated column list into names without spaces: "Id, Name" gives "Id"
 * and "Name".
 */
#include "config/archive/RowStore.h"

namespace idle {

std::vector<std::string> RowStore::ColumnNames() const {
  std::vector<std::string> names(1);
  for (const char letter : ColumnList()) {
    if (letter == ',') {
      names.emplace_back();
    } else if (letter != ' ') {
      names.back() += letter;
    }
  }
  return names;
}

}  // namespace idle
