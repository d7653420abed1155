// libFuzzer's way into a target. A corpus folder given as the last argument gets the samples.

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "fuzz/Target.h"
#include "headless/HeadlessGame.h"

namespace {

// Built on first use and kept until the program exits, so all inputs run in the same game.
idle::HeadlessGame& TheGame() {
  static idle::HeadlessGame game;
  return game;
}

void WriteSamples(const std::filesystem::path& corpus) {
  int number = 0;
  for (const std::string& sample : idle::FuzzTarget::Samples()) {
    std::ofstream(corpus / fmt::format("sample-{}", ++number), std::ios::binary) << sample;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  TheGame().StartWithoutWindows();
  // Without arguments this is the program's own path, which is no folder, so nothing is written.
  const std::filesystem::path last = (*argv)[*argc - 1];
  if (std::filesystem::is_directory(last)) WriteSamples(last);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  idle::FuzzTarget::Read({reinterpret_cast<const char*>(data), size});
  // Emptied after each input, or the log would grow throughout a long run.
  TheGame().Logged() = {};
  return 0;
}
