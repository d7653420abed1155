#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/system/DiskFileSystem.h"

namespace idle {

// A count of days, taps and the like. A tool given none would have nothing to do, or would do
// something else instead. CLI11 puts the option's name before the refusal.
inline const CLI::Validator kCount(
    [](const std::string& input) -> std::string {
      std::int64_t count = 0;
      if (CLI::detail::lexical_cast(input, count) && count >= 1) return {};
      return input + " is not a count: give 1 or more";
    },
    "1 OR MORE");

// A folder that a tool fills with a game of its own. One that holds anything already may hold a
// game, which the tool would overwrite or mix its files with; it is refused before anything is
// written, and left as it is. So is a link to a place that is gone, as to a folder on a disk that
// is not plugged in, or a folder beyond one: no folder can be made there.
inline const CLI::Validator kNewOrEmptyFolder(
    [](const std::string& input) -> std::string {
      std::error_code fault;
      const std::filesystem::file_status status = std::filesystem::status(input, fault);
      if (status.type() == std::filesystem::file_type::not_found) {
        try {
          CheckWayToFolder(input);
          return {};
        } catch (const FileError& nowhere) {
          if (nowhere.Path() == input) {
            return input + " is a link to nothing: give a new or empty folder";
          }
          if (nowhere.code() == std::errc::no_such_file_or_directory) {
            return input + " lies beyond " + nowhere.Path() +
                   ", a link to nothing: give a new or empty folder";
          }
          return input + " cannot be made: " + nowhere.what();
        }
      }
      if (fault) return input + " cannot be read: " + fault.message();
      if (!std::filesystem::is_directory(status)) return input + " is not a folder";
      const bool empty = std::filesystem::is_empty(input, fault);
      if (fault) return input + " cannot be read: " + fault.message();
      if (empty) return {};
      return input + " holds files already, perhaps a game: give a new or empty folder";
    },
    "NEW OR EMPTY FOLDER");

// Reads a tool's command line. CLI11 reports a missing argument before an option it does not know,
// so that a mistyped option alone would read as a missing argument: that option is named instead.
// Returns the exit code when the tool is to stop here, after help or a mistake.
inline std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::RequiredError& missing) {
    if (!app.remaining().empty()) return app.exit(CLI::ExtrasError(app.remaining()));
    return app.exit(missing);
  } catch (const CLI::ParseError& mistake) {
    return app.exit(mistake);
  }
}

}  // namespace idle
