#pragma once

#include <string_view>

#include "config/archive/RowStore.h"

namespace idle::packer {

// Fills a cell from its CSV text, in which "|" separates a list's elements. Empty text leaves the
// default. Throws std::invalid_argument for a number that the cell cannot hold exactly.
void ParseCell(std::string_view text, CellRef cell);

}  // namespace idle::packer
