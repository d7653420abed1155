// Pictures every window and tab of the game off screen, and fails on any fault it meets.

#include <fmt/format.h>

#include <QQuickView>
#include <filesystem>
#include <iostream>

#include "drawn/OffscreenStage.h"
#include "engine/Node.h"
#include "gallery/Photographer.h"
#include "options/CommandLine.h"

namespace idle {
namespace {

constexpr int kCanvasWidth = 540;

struct Options {
  std::string folder;
  std::string only;
  int height = 18;
};

void Walk(const Tour& tour, const Options& options, Photographer::Report& report) {
  Photographer game(options.folder + "/" + tour.name + "-", report);
  try {
    tour.Prepare(game);
    tour.walk(game);
  } catch (const std::exception& failure) {
    fmt::print("FAULT the tour {} ended early: {}\n", tour.name, failure.what());
    ++report.faults;
  }
}

void ReportViewsNotPictured(Photographer::Report& report) {
  for (const auto& view : report.viewsKnown) {
    if (report.viewsPictured.contains(view)) continue;
    fmt::print("FAULT no tour pictures {}\n", view);
    ++report.faults;
  }
}

int Run(const Options& options) {
  // The tours are a camera, not a player: what their taps aim at needs no moment to settle, and
  // a wait for it would run the game on and change what the pictures show.
  Node::SetSettleSeconds(0);
  std::filesystem::create_directories(options.folder);
  OffscreenStage::Get().Window().resize(kCanvasWidth, kCanvasWidth * options.height / 9);
  Photographer::Report report;
  for (const Tour* tour : Tour::All()) {
    if (tour->name.starts_with(options.only)) Walk(*tour, options, report);
  }
  if (options.only.empty()) ReportViewsNotPictured(report);
  fmt::print("{} pictures, {} faults\n", report.pictures, report.faults);
  return report.faults == 0 && report.pictures > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace idle

int main(int argc, char** argv) try {
  idle::Options options;
  CLI::App command("Pictures every screen of Idle Tower.");
  command.add_option("OUT_DIR", options.folder, "Where the pictures go")->required();
  command.add_option("--only", options.only, "Walk only the tours whose names start with this");
  command.add_option("--height", options.height, "The screen's shape is 9:HEIGHT (default 18)")
      ->check(CLI::Range(12, 27));
  if (const auto stop = idle::ParseCommandLine(command, argc, argv)) return *stop;
  return idle::Run(options);
} catch (const std::exception& failure) {
  std::cerr << "gallery: " << failure.what() << '\n';
  return EXIT_FAILURE;
}
