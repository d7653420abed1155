/*
 * Sends log messages to the installed sink, or else to a built-in one that writes to the engine's
 * platform log. The sink is looked up for each message, so a replacement takes effect at once.
 */
#include "core/Log.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/system/StackTrace.h"

namespace idle {
namespace {

std::unique_ptr<ILog> installedSink;

// Trace and Debug have no level of their own here and arrive as Info.
LogLevel PlatformLevel(ILog::Level level) {
  if (level == ILog::Level::Error) return LogLevel::Error;
  return level == ILog::Level::Warning ? LogLevel::Warning : LogLevel::Info;
}

}  // namespace

void ANLogger::Write(Level level, std::string_view message) {
  if (Engine::Exists()) {
    Engine::Get().PlatformLog().Write(PlatformLevel(level), message);
  } else {
    // Tools such as the packer use the game's code without an engine.
    fmt::print(stderr, "{}\n", message);
  }
}

namespace Log {

ILog& Sink() {
  static ANLogger platformSink;
  return installedSink ? *installedSink : platformSink;
}

void SetSink(std::unique_ptr<ILog> sink) { installedSink = std::move(sink); }

void Debug(std::string_view message) { Sink().Debug(message); }
void Warning(std::string_view message) { Sink().Warning(message); }
// The message goes in as an argument, so braces inside it are not read as placeholders.
void Error(std::string_view message) { Sink().Error("{0}\n{1}", message, StackTrace(/*skip=*/1)); }

}  // namespace Log
}  // namespace idle
