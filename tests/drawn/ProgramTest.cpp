#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

#include "drawn/OffscreenStage.h"

namespace idle {
namespace {

using testing::HasSubstr;

// The real program as a child process, started from another folder than its own.
class Program : public testing::Test {
 protected:
  // The stage brings the application object, and a platform that needs no display.
  Program() { OffscreenStage::Get(); }

  // The arguments come after the test's folder, and so win over it.
  void Launch(QProcess& game, const QStringList& arguments = {}) {
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.setWorkingDirectory("/");
    game.start(QCoreApplication::applicationDirPath() + "/idle-tower",
               QStringList{"--data-dir", folder.path()} << arguments);
  }

  // The save store makes its file as it loads the player.
  void AwaitPlayer(QProcess& game) {
    for (int tries = 0; tries < 600 && !QFileInfo::exists(save); ++tries) game.waitForFinished(50);
  }

  QTemporaryDir folder;
  QString save = folder.filePath("user/data.json");
};

TEST_F(Program, SavesWhenASignalEndsIt) {
  for (const int signal : {SIGINT, SIGTERM}) {
    QFile::remove(save);
    QProcess game;
    Launch(game);
    AwaitPlayer(game);
    kill(static_cast<pid_t>(game.processId()), signal);
    ASSERT_TRUE(game.waitForFinished());
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0) << game.readAll().toStdString();
    EXPECT_GT(QFileInfo(save).size(), 0);
  }
}

TEST_F(Program, RefusesAFolderThatAnotherCopyIsUsing) {
  QProcess first;
  Launch(first);
  AwaitPlayer(first);
  QProcess second;
  Launch(second);
  ASSERT_TRUE(second.waitForFinished());
  EXPECT_NE(second.exitCode(), 0);
  EXPECT_THAT(second.readAll().toStdString(), HasSubstr("already running"));
  first.terminate();
  EXPECT_TRUE(first.waitForFinished());
}

TEST_F(Program, RefusesAServerThatIsNoWebAddressAndAnEmptyFolder) {
  const std::pair<QStringList, const char*> cases[] = {{{"--server", "file:///tmp"}, "https://"},
                                                       {{"--data-dir", ""}, "no data folder"}};
  for (const auto& [arguments, explanation] : cases) {
    QProcess game;
    Launch(game, arguments);
    ASSERT_TRUE(game.waitForFinished());
    EXPECT_NE(game.exitCode(), 0);
    EXPECT_THAT(game.readAll().toStdString(), HasSubstr(explanation));
  }
}

TEST_F(Program, ExplainsItself) {
  QProcess game;
  Launch(game, {"--help"});
  ASSERT_TRUE(game.waitForFinished());
  EXPECT_THAT(game.readAll().toStdString(), HasSubstr("--data-dir"));
}

}  // namespace
}  // namespace idle
