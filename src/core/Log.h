#pragma once

#include <fmt/core.h>

#include <exception>
#include <memory>
#include <string_view>

namespace idle {

// Takes the messages of Log. Each level has a plain form and one with `{0}` arguments.
class ILog {
 public:
  enum class Level { Trace, Debug, Info, Warning, Error };

  virtual ~ILog() = default;

  void Trace(std::string_view message, const auto&... args) {
    Format(Level::Trace, message, args...);
  }
  void Debug(std::string_view message, const auto&... args) {
    Format(Level::Debug, message, args...);
  }
  void Info(std::string_view message, const auto&... args) {
    Format(Level::Info, message, args...);
  }
  void Warning(std::string_view message, const auto&... args) {
    Format(Level::Warning, message, args...);
  }
  void Error(std::string_view message, const auto&... args) {
    Format(Level::Error, message, args...);
  }
  void Error(const std::exception& failure) { Write(Level::Error, failure.what()); }

 protected:
  virtual void Write(Level level, std::string_view message) = 0;

  void Format(Level level, std::string_view message, const auto&... args) {
    if constexpr (sizeof...(args) == 0) {
      Write(level, message);
    } else {
      Write(level, fmt::format(fmt::runtime(message), args...));
    }
  }
};

// The game's sink: writes to the platform log.
class ANLogger final : public ILog {
 protected:
  void Write(Level level, std::string_view message) override;
};

// The game's log. No level is filtered.
namespace Log {

inline constexpr int TraceLevel = 1;
inline constexpr int DebugLevel = 2;
inline constexpr int InfoLevel = 3;
inline constexpr int WarningLevel = 4;

// The sink is an ANLogger until another is installed; installing null brings that back.
ILog& Sink();
void SetSink(std::unique_ptr<ILog> sink);

void Debug(std::string_view message);
void Warning(std::string_view message);
// Adds the caller's stack trace to the message.
void Error(std::string_view message);

}  // namespace Log
}  // namespace idle
