#pragma once

#include <string_view>

// Loads the tables from the archive that ships with the game.
namespace idle::ConfigComponentNew {

inline constexpr std::string_view kArchiveName = "config.bundle";

// Builds every table, after which each is reached through its Instance. A table that is missing or
// cannot be read ends the load with an exception that names it.
void Load();
void Load(std::string_view key);

// The build's data key; empty when it has none.
std::string_view getKey();

}  // namespace idle::ConfigComponentNew
