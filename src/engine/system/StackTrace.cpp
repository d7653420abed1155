/*
 * Turns the caller's stack into text with Boost, at most 48 frames deep.
 */
#include "engine/system/StackTrace.h"

#include <boost/stacktrace.hpp>

namespace idle {

std::string StackTrace(std::size_t skip) {
  constexpr std::size_t kMaxDepth = 48;
  // The added one leaves out this function's own frame.
  return boost::stacktrace::to_string(boost::stacktrace::stacktrace(skip + 1, kMaxDepth));
}

}  // namespace idle
