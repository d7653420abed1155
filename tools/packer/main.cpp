// Checks the game's CSV files and writes the archive that the game loads.

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "config/ConfigComponentNew.h"
#include "options/CommandLine.h"
#include "packer/GameData.h"
#include "packer/checks/Checks.h"

namespace idle::packer {
namespace {

// Binary mode keeps the bytes as they are on platforms that translate line endings.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream stream(path, std::ios::binary);
  stream << bytes;
  // Closing flushes the buffer, so a failure at that point, such as a full disk, is still seen by
  // the test below.
  stream.close();
  if (!stream) throw std::runtime_error("cannot write " + path);
}

int PackTables(const std::string& archive, std::span<const std::string> folders) {
  GameData data;
  for (const std::string& folder : folders) data.ReadFolder(folder);
  // A row that did not parse would only set off false alarms in the checks.
  if (data.Faults().empty()) CheckAll(data);
  if (!data.Faults().empty()) {
    fmt::print(stderr, "{}\nThe data has {} fault(s).\n", fmt::join(data.Faults(), "\n"),
               data.Faults().size());
    return EXIT_FAILURE;
  }
  // Reached only without faults, so bad data leaves an existing archive untouched.
  WriteFile(archive, data.Pack(ConfigComponentNew::getKey()));
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace idle::packer

// The try covers the whole function, so an exception from reading, checking or writing ends in one
// line on stderr and a failing exit code.
int main(int argc, char** argv) try {
  std::string archive;
  std::vector<std::string> folders;
  CLI::App command("Checks the game's CSV files and writes the archive that the game loads.");
  command.add_option("ARCHIVE", archive, "The archive to write")->required();
  command.add_option("DATA_FOLDER", folders, "The folders of CSV files to read, in order")
      ->required();
  // Tests whether there is an exit code, not its value, so a code of 0 also stops here.
  if (const auto stop = idle::ParseCommandLine(command, argc, argv)) return *stop;
  return idle::packer::PackTables(archive, folders);
} catch (const std::exception& failure) {
  fmt::print(stderr, "pack-tables: {}\n", failure.what());
  return EXIT_FAILURE;
}
