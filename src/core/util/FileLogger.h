#pragma once

#include <fstream>
#include <string>

#include "core/Log.h"

namespace idle {

// A log sink that writes each message to a file as one line, at once.
class FileLogger final : public ILog {
 public:
  // Makes the file when it is missing and writes from its beginning. Throws when it cannot be
  // opened.
  explicit FileLogger(const std::string& path);

  void Fatal(std::string_view message, const auto&... args) {
    Format(Level::Error, message, args...);
  }

 protected:
  void Write(Level level, std::string_view message) override;

 private:
  std::fstream stream_;
};

}  // namespace idle
