#include "engine/system/CrashReporter.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>

#include "engine/system/StackTrace.h"

namespace idle::CrashReporter {
namespace {

constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr unsigned kReportTimeoutSeconds = 10;

struct Reporter {
  std::string appId;
  std::filesystem::path file;
  IPlatformLog* log;
  std::terminate_handler earlierTerminate = nullptr;
  std::array<struct sigaction, kFatalSignals.size()> earlierActions{};
};

std::optional<Reporter> reporter;
// The handler has a stack of its own, since an overflowed one has no room for it.
std::array<char, std::size_t{512} * 1024> handlerStack;

// Nothing here is strictly safe in a broken process. It is ending anyway, so the report is
// attempted once, and the alarm ends it should it hang.
void Report(std::string_view reason) {
  const Reporter settings = *reporter;
  Stop();
  alarm(kReportTimeoutSeconds);
  const auto report = fmt::format("Crash of {} at {:%F %T} UTC: {}\n{}", settings.appId,
                                  fmt::gmtime(std::time(nullptr)), reason, StackTrace(/*skip=*/1));
  // Where the data folder has gone with its disk, the log alone keeps the report: a folder made
  // in its place would hold a game of its own at the next start.
  std::ofstream(settings.file, std::ios::app) << report << std::endl;
  settings.log->Write(LogLevel::Error, report);
}

std::string UncaughtReason() {
  try {
    if (const auto failure = std::current_exception()) std::rethrow_exception(failure);
    return "terminated";
  } catch (const std::exception& failure) {
    return fmt::format("uncaught exception: {}", failure.what());
  } catch (...) {
    return "uncaught exception of an unknown type";
  }
}

[[noreturn]] void OnTerminate() {
  Report(UncaughtReason());
  std::abort();
}

void OnFatalSignal(int signal) {
  Report(strsignal(signal));
  std::raise(signal);
}

}  // namespace

void Start(std::string appId, const std::string& dataFolder, IPlatformLog& log) {
  Stop();
  log.Write(LogLevel::Info, "Crash reporter started");
  reporter = {std::move(appId), std::filesystem::path(dataFolder) / "crash.log", &log};
  reporter->earlierTerminate = std::set_terminate(OnTerminate);

  const stack_t stack{.ss_sp = handlerStack.data(), .ss_flags = 0, .ss_size = handlerStack.size()};
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  action.sa_flags = SA_ONSTACK;
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    sigaction(kFatalSignals[i], &action, &reporter->earlierActions[i]);
  }
}

void Stop() {
  if (!reporter) return;
  std::set_terminate(reporter->earlierTerminate);
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    sigaction(kFatalSignals[i], &reporter->earlierActions[i], nullptr);
  }
  reporter.reset();
}

}  // namespace idle::CrashReporter
