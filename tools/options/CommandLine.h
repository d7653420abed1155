#pragma once

#include <CLI/CLI.hpp>
#include <optional>

namespace idle {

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
