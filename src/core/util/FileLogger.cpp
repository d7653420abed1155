/*
 * Writes log lines to a file: opening for in and out keeps existing contents but cannot create a
 * file, hence the second open.
 */
#include "core/util/FileLogger.h"

#include <system_error>

namespace idle {

FileLogger::FileLogger(const std::string& path) {
  stream_.open(path, std::ios::in | std::ios::out);
  if (!stream_.is_open()) stream_.open(path, std::ios::out);
  if (!stream_.is_open()) throw std::system_error(errno, std::generic_category(), path);
}

void FileLogger::Write(Level, std::string_view message) { stream_ << message << std::endl; }

}  // namespace idle
