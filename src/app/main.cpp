/*
 * Starts the game from the command line. main reads the options, claims the data folder and hands
 * both results to Play, which builds the window, the services and the engine and then runs frames
 * until the event loop ends. Standard exceptions from these steps are printed and become a failing
 * exit code.
 */
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "core/BuildSettings.h"
#include "engine/Engine.h"
#include "engine/system/DiskFileSystem.h"
#include "engine/system/JsonPreferences.h"
#include "engine/system/SystemClock.h"
#include "game/save/UserData.h"
#include "game/startup/Init.h"
#include "platform/CurlHttp.h"
#include "platform/DataFolder.h"
#include "platform/Desktop.h"
#include "platform/FrameLoop.h"
#include "platform/Stage.h"
#include "ui/Windows.h"

namespace idle {
namespace {

struct Options {
  QString dataFolder;
  std::string serverUrl;
};

// Empty, for no service, or a web address.
std::string CheckedServerUrl(const QString& text) {
  const QUrl url(text, QUrl::StrictMode);
  // QUrl gives the scheme in lower case, so capitals in the typed text do not matter. A bare host
  // name has no scheme and is refused.
  const bool isWeb = (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
  if (text.isEmpty() || isWeb) return text.toStdString();
  throw std::runtime_error("the server must be an http:// or https:// address");
}

// An empty path would be taken as the working folder, wherever the game was started from.
QString CheckedDataFolder(const QString& text) {
  if (text.isEmpty()) throw std::runtime_error("no data folder: give one with --data-dir DIR");
  return QDir(text).absolutePath();
}

// Exits after --help, --version or a mistake.
Options ReadOptions(const QStringList& arguments) {
  const QCommandLineOption dataDir(
      "data-dir", "Keep the saved game in <DIR> instead of the standard data folder.", "DIR",
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  const QCommandLineOption server(
      "server", "Use the online service at <URL> for accounts, cloud saves and rankings.", "URL",
      QString::fromStdString(std::string(BuildSettings::ServerUrl())));
  QCommandLineParser parser;
  parser.setApplicationDescription("Idle Tower, an idle role-playing game.");
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOptions({dataDir, server});
  parser.process(arguments);
  // The defaults pass through the same checks as typed values, so a system without a standard data
  // folder is reported here too.
  return {.dataFolder = CheckedDataFolder(parser.value(dataDir)),
          .serverUrl = CheckedServerUrl(parser.value(server))};
}

// Locals are destroyed in reverse order: the frame loop goes before the engine, and the engine
// before the services and the stage it was built with. Keep the declarations in this order.
int Play(const Options& options, std::optional<FolderRefusal> folderRefusal) {
  const QString shipped = QCoreApplication::applicationDirPath() + "/data";
  // Needs a name, since a temporary would be destroyed at the end of this statement instead of
  // lasting through the event loop.
  const QuitOnSignals quitOnSignals;
  ConsoleLog log;
  log.Write(LogLevel::Info, "renderer: " + ChooseRenderer());
  Stage stage(shipped + "/assets");
  stage.Window().setTitle("Idle Tower");
  stage.Window().setIcon(QIcon(shipped + "/assets/art/UI/Player/Fashion1.svg"));
  FitToDesktop(stage.Window());

  SystemClock clock;
  DiskFileSystem files(options.dataFolder.toStdString(), shipped.toStdString());
  JsonPreferences preferences(files, log);
  CurlHttp http;
  DesktopHost host(stage.Window());
  Engine engine({clock, files, preferences, http, host, log},
                QRandomGenerator::system()->generate64());
  const Init& init = StartGame(engine, {.windows = AllWindows(),
                                        .serverUrl = options.serverUrl,
                                        .refusal = std::move(folderRefusal)});

  FrameLoop frames(engine, stage);
  frames.ShowWindow();
  QGuiApplication::exec();
  engine.Quit();
  // The event loop runs even if startup failed, so the outcome reaches the shell only here. init
  // is a reference and must still be valid after Quit.
  return init.GetStage() == Init::Stage::Failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace idle

int main(int argc, char** argv) try {
  // A probe run ends here, before it can read options or touch the data folder.
  if (idle::IsOpenGlProbe()) return idle::PrintOpenGlRenderer(argc, argv);
  // Set before the options are read, because Qt builds the standard data path from the name, and
  // --version prints the version.
  QCoreApplication::setApplicationName("idle-tower");
  QCoreApplication::setApplicationVersion(IDLE_VERSION);
  // The command line is read before the display is opened, so that --help works without one.
  const auto options = [&] {
    // Qt allows one application object at a time. This one dies with the lambda, which makes room
    // for the QGuiApplication below.
    const QCoreApplication console(argc, argv);
    return idle::ReadOptions(QCoreApplication::arguments());
  }();
  // Constructing the object locks nothing yet. It lives in main so that a lock taken by
  // ClaimDataFolder lasts until Play has returned.
  QLockFile lock(options.dataFolder + "/lock");
  auto folderRefusal =
      idle::ClaimDataFolder(options.dataFolder, lock, idle::UserData::StoredFiles());

  const QGuiApplication application(argc, argv);
  return idle::Play(options, std::move(folderRefusal));
} catch (const std::exception& failure) {
  std::cerr << "idle-tower: " << failure.what() << '\n';
  return EXIT_FAILURE;
}
