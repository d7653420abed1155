// Scenes that are no part of the game: an oblique camera over cubes, and a grid of lines.

#include <QApplication>
#include <QCommandLineParser>
#include <cstdlib>
#include <memory>

#include "ExampleController.h"
#include "LineGrid.h"

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  const QCommandLineOption picture("picture", "Save one frame as <FILE> and quit.", "FILE");
  const QCommandLineOption debugLines("debug-lines", "Draw the camera's picking lines.");
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addOptions({picture, debugLines});
  parser.addPositionalArgument("scene", "cubes (the default) or grid");
  // Ends the process itself after --help or an unknown option.
  parser.process(application);

  const QString name = parser.positionalArguments().value(0, "cubes");
  std::unique_ptr<QWidget> scene;
  if (name == "cubes")
    scene = std::make_unique<idle::demos::ExampleController>(parser.isSet(debugLines));
  if (name == "grid") scene = std::make_unique<idle::demos::Test>();
  // A name that matches neither scene leaves the pointer null. showHelp exits and does not return,
  // so the code below can rely on a scene.
  if (!scene) parser.showHelp(EXIT_FAILURE);

  scene->show();
  if (!parser.isSet(picture)) return QApplication::exec();
  // grab renders the widget directly, so the picture needs no event loop. A file that cannot be
  // written shows in the exit code.
  return scene->grab().save(parser.value(picture)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
