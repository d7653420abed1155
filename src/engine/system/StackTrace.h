#pragma once

#include <cstddef>
#include <string>

namespace idle {

// The calls that led to the caller, one a line, with file and line where the build knows them.
// `skip` leaves out that many of the innermost, the caller being the first.
std::string StackTrace(std::size_t skip = 0);

}  // namespace idle
