#include "playthrough/random/Trail.h"

#include <csignal>
#include <cstdio>

// The sanitizers end the process without a signal unless they are told otherwise.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }
// NOLINTEND(bugprone-reserved-identifier)

namespace idle {
namespace {

constexpr std::size_t kLines = 30;

const Trail* current = nullptr;

}  // namespace

Trail::Trail(const std::string& repeatWith)
    : heading_("Repeat with " + repeatWith + ". The last steps:\n") {
  current = this;
  std::signal(SIGABRT, PrintAndDie);
#ifndef __SANITIZE_ADDRESS__
  std::signal(SIGSEGV, PrintAndDie);
  std::signal(SIGFPE, PrintAndDie);
#endif
}

Trail::~Trail() { current = nullptr; }

void Trail::Add(const std::string& step) {
  if (lines_.size() == kLines) lines_.pop_front();
  lines_.push_back("  " + step + "\n");
}

std::string Trail::Text() const {
  std::string text = heading_;
  for (const std::string& line : lines_) text += line;
  return text;
}

// Allocates nothing, since the heap may be what broke.
void Trail::PrintAndDie(int signal) {
  if (current) {
    std::fputs(current->heading_.c_str(), stderr);
    for (const std::string& line : current->lines_) std::fputs(line.c_str(), stderr);
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace idle
