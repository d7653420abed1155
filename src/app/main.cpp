#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>

#include "core/BuildSettings.h"
#include "engine/Engine.h"
#include "engine/system/DiskFileSystem.h"
#include "engine/system/JsonPreferences.h"
#include "engine/system/SystemClock.h"
#include "game/startup/Init.h"
#include "platform/CurlHttp.h"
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
  return {.dataFolder = CheckedDataFolder(parser.value(dataDir)),
          .serverUrl = CheckedServerUrl(parser.value(server))};
}

// Two games on one folder would overwrite each other's saves. Returns why this run cannot use the
// folder, for the loading screen; empty when the folder is now this run's. A run of the game that
// holds the folder on this computer has a window already, so that refusal ends the start at once.
// The lock's age tells nothing: a game may run for weeks.
std::string ClaimDataFolder(const QString& dataFolder, QLockFile& lock) {
  const std::string folder = dataFolder.toStdString();
  const std::string cannotWrite = "cannot write to " + folder;
  lock.setStaleLockTime(0);
  if (!QDir().mkpath(dataFolder)) return cannotWrite;
  if (lock.tryLock()) return {};
  if (lock.error() != QLockFile::LockFailedError) return cannotWrite;

  const std::string lockPath = lock.fileName().toStdString();
  qint64 pid = 0;
  QString host;
  QString app;
  // An empty or unreadable lock was left by no run of the game.
  if (!lock.getLockInfo(&pid, &host, &app)) {
    if (lock.removeStaleLockFile() && lock.tryLock()) return {};
    return lockPath + " cannot be read or removed: remove it and start again";
  }
  // A folder copied from another computer brings that computer's lock.
  if (!host.isEmpty() && host != QSysInfo::machineHostName()) {
    return lockPath + " says that the game runs on " + host.toStdString() +
           ". If it does not run there, remove " + lockPath + " and start again";
  }
  throw std::runtime_error("the game is already running on " + folder);
}

int Play(const Options& options, std::string folderRefusal) {
  const QString shipped = QCoreApplication::applicationDirPath() + "/data";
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
  return init.GetStage() == Init::Stage::Failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace idle

int main(int argc, char** argv) try {
  if (idle::IsOpenGlProbe()) return idle::PrintOpenGlRenderer(argc, argv);
  QCoreApplication::setApplicationName("idle-tower");
  QCoreApplication::setApplicationVersion(IDLE_VERSION);
  // The command line is read before the display is opened, so that --help works without one.
  const auto options = [&] {
    const QCoreApplication console(argc, argv);
    return idle::ReadOptions(QCoreApplication::arguments());
  }();
  QLockFile lock(options.dataFolder + "/lock");
  std::string folderRefusal = idle::ClaimDataFolder(options.dataFolder, lock);

  const QGuiApplication application(argc, argv);
  return idle::Play(options, std::move(folderRefusal));
} catch (const std::exception& failure) {
  std::cerr << "idle-tower: " << failure.what() << '\n';
  return EXIT_FAILURE;
}
