#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/EncryptionHelper.h"
#include "drawn/OffscreenStage.h"
#include "support/LeaseHolder.h"
#include "support/OwnMounts.h"

namespace idle {
namespace {

namespace fs = std::filesystem;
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
    game.start(Executable(), QStringList{"--data-dir", folder.path()} << arguments);
  }

  // Permissions stop nothing that the superuser does, so the superuser plays as nobody, on the
  // test's folder, which is then nobody's. Everyone else plays as themselves.
  void LaunchAsPlayer(QProcess& game, const QStringList& arguments = {}) {
    if (geteuid() != 0) return Launch(game, arguments);
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    for (const auto& entry : fs::recursive_directory_iterator(folder.path().toStdString())) {
      ASSERT_EQ(lchown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid), 0) << entry.path();
    }
    ASSERT_EQ(chown(folder.path().toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid), 0);
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.setWorkingDirectory("/");
    game.start("setpriv", QStringList{QString("--reuid=%1").arg(nobody->pw_uid),
                                      QString("--regid=%1").arg(nobody->pw_gid), "--clear-groups",
                                      Executable(), "--data-dir", folder.path()}
                              << arguments);
  }

  static QString Executable() { return QCoreApplication::applicationDirPath() + "/idle-tower"; }

  // Every file and folder in the test's folder, with the bytes of each file. Nothing else is
  // opened: a pipe would wait for a writer.
  std::map<std::string, std::string> Contents() const {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path().toStdString())) {
      contents[entry.path()] = entry.is_regular_file() ? Bytes(entry.path()) : "/";
    }
    return contents;
  }

  static std::string Bytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  // A game played and ended, which leaves its save and its keys.
  void PlayOnce() {
    QProcess first;
    Launch(first);
    AwaitPlayer(first);
    EndWindow(first);
    ASSERT_EQ(first.exitCode(), 0);
    ASSERT_GT(QFileInfo(save).size(), 0);
  }

  // The save store makes its file as it loads the player.
  void AwaitPlayer(QProcess& game) {
    for (int tries = 0; tries < 600 && !QFileInfo::exists(save); ++tries) game.waitForFinished(50);
  }

  // What the game printed by the time it said that much, or gave up.
  static std::string AwaitOutput(QProcess& game, const std::string& text) {
    std::string output;
    for (int tries = 0; tries < 600 && output.find(text) == std::string::npos; ++tries) {
      game.waitForReadyRead(50);
      output += game.readAll().toStdString();
    }
    return output;
  }

  void PlantLock(const QByteArray& content) {
    QFile file(lock);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  static QByteArray LockOf(qint64 pid, const QString& host) {
    return QByteArray::number(pid) + "\nidle-tower\n" + host.toUtf8() + "\n";
  }

  static void EndWindow(QProcess& game) {
    game.terminate();
    EXPECT_TRUE(game.waitForFinished());
  }

  static std::vector<std::string> NamesOf(const std::map<std::string, std::string>& contents) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : contents) names.push_back(name);
    return names;
  }

  // A game paid up to a minute ago, so that the start settles the time away and saves at once.
  static void PlantGame(const std::string& savePath, const std::string& keysPath) {
    using std::chrono::system_clock;
    const auto paidUpTo =
        std::chrono::floor<std::chrono::seconds>(system_clock::now()) - std::chrono::minutes(1);
    const std::string player = R"({"Name":")" + std::string(kPlanted) +
                               R"(","MagicLevel":{"Data":1},"MagicTowerFloor":{"Data":1},)" +
                               R"("SecondExpTick":)" +
                               std::to_string(paidUpTo.time_since_epoch().count()) + "}";
    std::ofstream(savePath, std::ios::binary) << EncryptionHelper::AesEncrypt(player, kKey);
    std::ofstream(keysPath, std::ios::binary) << R"({"key": ")" << kKey << R"("})";
  }

  // Three backups beside a planted game, each with its key and count in the key file, the third
  // the newest. Each player is named after its backup.
  static void PlantBackups(const std::string& dataFolder) {
    const std::string keysPath = dataFolder + "/prefs.json";
    QJsonObject keys = QJsonDocument::fromJson(QByteArray::fromStdString(Bytes(keysPath))).object();
    fs::create_directories(dataFolder + "/back");
    for (int number = 1; number <= 3; ++number) {
      const std::string key = std::string(kKey.substr(0, kKey.size() - 1)) + std::to_string(number);
      const std::string player = R"({"Name":")" + BackupName(number) +
                                 R"(","MagicLevel":{"Data":1},"MagicTowerFloor":{"Data":1}})";
      std::ofstream(dataFolder + "/back/back" + std::to_string(number) + ".json", std::ios::binary)
          << EncryptionHelper::AesEncrypt(player, key);
      const QString name = QString("key%1").arg(number) + "1";
      keys[name] = QString::fromStdString(key);
      keys[name + ".saveCount"] = QString::number(number * 100 - 1);
    }
    keys["saveCount"] = "300";
    std::ofstream(keysPath, std::ios::binary) << QJsonDocument(keys).toJson().toStdString();
  }
  static std::string BackupName(int number) { return "备份" + std::to_string(number); }

  // The name of the player in the save, opened with the key in the key file.
  static std::string SavedName(const std::string& savePath, const std::string& keysPath) {
    const auto keys = QJsonDocument::fromJson(QByteArray::fromStdString(Bytes(keysPath))).object();
    const std::string player =
        EncryptionHelper::AesDecrypt(Bytes(savePath), keys["key"].toString().toStdString());
    return QJsonDocument::fromJson(QByteArray::fromStdString(player))
        .object()["Name"]
        .toString()
        .toStdString();
  }

  static constexpr std::string_view kKey = "0123abcd-4567-48";
  static constexpr std::string_view kPlanted = "远方";
  inline static const std::string kSaved = "saved successfully.";
  // Long enough for a holder that was asked to have told so.
  static constexpr std::chrono::milliseconds kNewsOfAnAsk{500};

  // Where the log repeats what the loading screen says, and how each refusal there ends.
  inline static const std::string kShown = "the loading screen says: ";
  inline static const std::string kShownEnd = "后重新启动";

  QTemporaryDir folder;
  QString save = folder.filePath("user/data.json");
  QString lock = folder.filePath("lock");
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

// A player who starts the game twice sees the second window say so, and the first plays on. The
// first is held still meanwhile, so that its own saves change nothing.
TEST_F(Program, ASecondCopyOnTheFolderSaysOnItsLoadingScreenThatTheGameRunsThere) {
  QProcess first;
  Launch(first);
  AwaitPlayer(first);
  const auto firstPid = static_cast<pid_t>(first.processId());
  ASSERT_EQ(kill(firstPid, SIGSTOP), 0);
  const auto before = Contents();

  QProcess second;
  Launch(second);
  const std::string output = AwaitOutput(second, kShownEnd);
  EXPECT_THAT(output,
              HasSubstr("启动失败：the game is already running on " + folder.path().toStdString()));
  EXPECT_THAT(output,
              HasSubstr(kShown + "游戏已在这个存档文件夹上运行：" + folder.path().toStdString() +
                        "\n请使用已打开的游戏窗口，或关闭它后重新启动"));
  EXPECT_EQ(second.state(), QProcess::Running);
  EndWindow(second);
  EXPECT_NE(second.exitCode(), 0);
  EXPECT_TRUE(Contents() == before) << testing::PrintToString(NamesOf(Contents()));

  ASSERT_EQ(kill(firstPid, SIGCONT), 0);
  EndWindow(first);
  EXPECT_EQ(first.exitCode(), 0);
}

// A lock that no run of the game on this computer holds.
TEST_F(Program, StartsOnALockThatNothingHereHolds) {
  QProcess ended;
  ended.start("true");
  ASSERT_TRUE(ended.waitForStarted());
  const qint64 endedPid = ended.processId();
  ASSERT_TRUE(ended.waitForFinished());
  const std::pair<QByteArray, const char*> cases[] = {
      {"", "empty"},
      {QByteArray("\0\xff\x01 not a lock", 15), "unreadable"},
      {LockOf(endedPid, QSysInfo::machineHostName()), "of a process that ended"}};
  for (const auto& [content, kind] : cases) {
    SCOPED_TRACE(kind);
    QFile::remove(save);
    PlantLock(content);
    QProcess game;
    Launch(game);
    AwaitPlayer(game);
    EXPECT_TRUE(QFileInfo::exists(save)) << game.readAll().toStdString();
    EndWindow(game);
    EXPECT_EQ(game.exitCode(), 0);
  }
}

// As when a folder is copied from another computer while the game runs there.
TEST_F(Program, ALockOfAnotherComputerIsNamedOnTheLoadingScreenAndKept) {
  const QByteArray other = LockOf(4242, "study-pc");
  PlantLock(other);
  QProcess game;
  Launch(game);
  const std::string output = AwaitOutput(game, kShownEnd);
  EXPECT_THAT(output, HasSubstr("启动失败：" + lock.toStdString() +
                                " says that the game runs on study-pc. If it does not run there, "
                                "remove " +
                                lock.toStdString() + " and start again"));
  EXPECT_THAT(output, HasSubstr(kShown +
                                "存档正在另一台电脑（study-pc）上使用：若那里没有运行游戏，"
                                "请删除 " +
                                lock.toStdString() + " 后重新启动"));
  EXPECT_EQ(game.state(), QProcess::Running);
  EndWindow(game);
  EXPECT_NE(game.exitCode(), 0);
  EXPECT_FALSE(QFileInfo::exists(save));
  QFile kept(lock);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), other);
}

// Nothing is made where something stands in the data folder's way: a file on its path, or a link
// to a place that is gone, as to a folder on a disk that is not plugged in, where the save waits.
TEST_F(Program, AFolderThatCannotBeWrittenIsNamedOnTheLoadingScreenWithWhy) {
  QFile(folder.filePath("file")).open(QIODevice::WriteOnly);
  const std::string underAFile = folder.filePath("file/game").toStdString();
  const std::string gone = folder.filePath("unplugged/idle-tower").toStdString();
  const std::string link = folder.filePath("link").toStdString();
  fs::create_directory_symlink(gone, link);
  const struct {
    std::string dataFolder;
    std::string logged;
    std::string shown;
  } cases[] = {{underAFile, ": Not a directory",
                "（路径上有同名文件）：" + underAFile + "\n请移走该文件或另选存档文件夹后重新启动"},
               {link, ": No such file or directory",
                "（它指向的位置不存在）：" + link + "\n请接上存档所在的磁盘或找回它后重新启动"}};
  for (const auto& [dataFolder, logged, shown] : cases) {
    SCOPED_TRACE(dataFolder);
    const auto before = Contents();
    QProcess game;
    Launch(game, {"--data-dir", QString::fromStdString(dataFolder)});
    const std::string output = AwaitOutput(game, kShownEnd);
    EXPECT_THAT(output, HasSubstr("启动失败：cannot write to " + dataFolder + logged));
    EXPECT_THAT(output, HasSubstr(kShown + "存档文件夹无法写入" + shown));
    EXPECT_EQ(game.state(), QProcess::Running);
    EndWindow(game);
    EXPECT_TRUE(Contents() == before) << testing::PrintToString(NamesOf(Contents()));
  }
  EXPECT_EQ(fs::read_symlink(link), gone);
}

// What the player can mend is the folder's permission, also where the game may not even look for
// its lock in the folder.
TEST_F(Program, AFolderThatThePlayerMayNotWriteOrSearchIsNamedOnTheLoadingScreenWithWhy) {
  const std::pair<const char*, fs::perms> cases[] = {
      {"read-only", fs::perms::owner_read | fs::perms::owner_exec},
      {"not-searchable", fs::perms::owner_read | fs::perms::owner_write},
      // Takes the lock, but no save there could be synced.
      {"unreadable", fs::perms::owner_write | fs::perms::owner_exec}};
  for (const auto& [name, mode] : cases) {
    SCOPED_TRACE(name);
    const std::string data = folder.filePath(name).toStdString();
    ASSERT_TRUE(fs::create_directory(data));
    fs::permissions(data, mode);
    QProcess game;
    LaunchAsPlayer(game, {"--data-dir", QString::fromStdString(data)});
    const std::string output = AwaitOutput(game, kShownEnd);
    EXPECT_THAT(output, HasSubstr("启动失败：cannot write to " + data + ": Permission denied"));
    EXPECT_THAT(output, HasSubstr(kShown + "存档文件夹无法写入（没有权限）：" + data +
                                  "\n请让游戏有权读写它后重新启动"));
    EndWindow(game);
    fs::permissions(data, fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(data));
  }
}

// The folders of the saves are made by the game, but the disk may take one away later, or a file
// may come in its place: a game that started then would play on with nothing saved.
TEST_F(Program, AFolderOfTheSavesThatCannotBeWrittenIsNamedOnTheLoadingScreen) {
  PlayOnce();
  const std::string user = folder.filePath("user").toStdString();
  const std::string back = folder.filePath("back").toStdString();
  const std::string keptSave = Bytes(user + "/data.json");
  const auto replaceByAFile = [](const std::string& path) {
    fs::remove_all(path);
    std::ofstream(path) << "a note";
  };
  const std::string inTheWay = "（路径上有同名文件）：";
  const std::string moveIt = "\n请移走该文件或另选存档文件夹后重新启动";
  const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec;
  // Where the player keeps the save through a link, which the game writes at its end.
  const std::string far = folder.filePath("far").toStdString();
  const auto keepTheSaveInAReadOnlyFolder = [&] {
    fs::create_directory(far);
    fs::rename(user + "/data.json", far + "/data.json");
    fs::create_symlink(far + "/data.json", user + "/data.json");
    fs::permissions(far, readOnly);
  };
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { fs::permissions(user, readOnly); },
       "（没有权限）：" + user + "\n请让游戏有权读写它后重新启动"},
      {keepTheSaveInAReadOnlyFolder, "（没有权限）：" + far + "\n请让游戏有权读写它后重新启动"},
      {[&] { replaceByAFile(user); }, inTheWay + user + moveIt},
      {[&] { replaceByAFile(back); }, inTheWay + back + moveIt}};

  for (const auto& [makeUnwritable, shown] : cases) {
    SCOPED_TRACE(shown);
    makeUnwritable();
    const auto before = Contents();
    QProcess game;
    LaunchAsPlayer(game);
    const std::string output = AwaitOutput(game, kShownEnd);
    EXPECT_THAT(output, HasSubstr(kShown + "存档文件夹无法写入" + shown));
    EndWindow(game);
    EXPECT_NE(game.exitCode(), 0);
    EXPECT_TRUE(Contents() == before) << testing::PrintToString(NamesOf(Contents()));

    for (const auto& path : {user, far}) {
      if (fs::is_directory(path)) fs::permissions(path, fs::perms::owner_all);
    }
    for (const auto& path : {user, back, far}) fs::remove_all(path);
    fs::create_directories(user);
    std::ofstream(user + "/data.json", std::ios::binary) << keptSave;
  }
}

// A player may keep the save and its keys on another disk or in a synced folder, through links.
TEST_F(Program, ASaveAndAKeyFileKeptThroughLinksStayThereAndHoldTheNewestGame) {
  QTemporaryDir elsewhere;
  const std::string keptSave = elsewhere.filePath("data.json").toStdString();
  const std::string keptKeys = elsewhere.filePath("prefs.json").toStdString();
  const std::string keys = folder.filePath("prefs.json").toStdString();
  PlantGame(keptSave, keptKeys);
  ASSERT_TRUE(QDir().mkpath(folder.filePath("user")));
  fs::create_symlink(keptSave, save.toStdString());
  fs::create_symlink(fs::relative(keptKeys, folder.path().toStdString()), keys);

  std::string written = Bytes(keptSave);
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE(run);
    QProcess game;
    Launch(game);
    const std::string output = AwaitOutput(game, kSaved);
    EndWindow(game);
    EXPECT_EQ(game.exitCode(), 0) << output;
    EXPECT_THAT(output, HasSubstr(kSaved));
    EXPECT_TRUE(fs::is_symlink(save.toStdString()));
    EXPECT_TRUE(fs::is_symlink(keys));
    EXPECT_NE(Bytes(keptSave), written);
    written = Bytes(keptSave);
    EXPECT_EQ(SavedName(keptSave, keptKeys), kPlanted);
  }
  std::vector<std::string> keptFiles;
  for (const auto& entry : fs::directory_iterator(elsewhere.path().toStdString())) {
    keptFiles.push_back(entry.path().filename());
  }
  EXPECT_THAT(keptFiles, testing::UnorderedElementsAre("data.json", "prefs.json"));
}

// As a synced folder kept through a link and moved away while the game runs: the saves fail, told
// as a place that is gone, and nothing is made in the folder's place nor at the link.
TEST_F(Program, ASaveWhoseFolderIsMovedAwayBehindALinkFailsAndMakesNothing) {
  PlayOnce();
  QTemporaryDir elsewhere;
  const std::string user = folder.filePath("user").toStdString();
  const std::string synced = elsewhere.filePath("user").toStdString();
  fs::rename(user, synced);
  fs::create_directory_symlink(synced, user);
  QProcess game;
  Launch(game);
  std::string output = AwaitOutput(game, kSaved);
  ASSERT_THAT(output, HasSubstr(kSaved));
  fs::rename(synced, elsewhere.filePath("moved").toStdString());
  output += AwaitOutput(game, "saved Error.");
  EndWindow(game);
  EXPECT_THAT(output, HasSubstr("saved Error." + user + ": No such file or directory"));
  EXPECT_TRUE(fs::is_symlink(user));
  EXPECT_FALSE(fs::exists(fs::symlink_status(synced)));
  EXPECT_EQ(fs::read_symlink(user), synced);
}

// As a data folder kept through a link on a disk that is unplugged for a moment and plugged in
// again: the periodic save meanwhile fails, and the save at the quit keeps every key of the save
// and the backups, so that a damaged save then still gives way to the newest backup.
TEST_F(Program, ADataFolderAwayForAPeriodicSaveKeepsTheKeysOfItsBackups) {
  QTemporaryDir elsewhere;
  const std::string far = elsewhere.filePath("idle-tower").toStdString();
  const std::string link = folder.filePath("data").toStdString();
  fs::create_directories(far + "/user");
  PlantGame(far + "/user/data.json", far + "/prefs.json");
  PlantBackups(far);
  fs::create_directory_symlink(far, link);
  const QStringList onTheLink{"--data-dir", QString::fromStdString(link)};

  QProcess game;
  Launch(game, onTheLink);
  std::string output = AwaitOutput(game, kSaved);
  ASSERT_THAT(output, HasSubstr(kSaved));
  fs::rename(far, far + ".unplugged");
  output += AwaitOutput(game, "saved Error.");
  fs::rename(far + ".unplugged", far);
  EndWindow(game);
  EXPECT_THAT(output, HasSubstr("saved Error." + link + ": No such file or directory"));
  const auto keys =
      QJsonDocument::fromJson(QByteArray::fromStdString(Bytes(far + "/prefs.json"))).object();
  for (const char* name : {"key", "key11", "key21", "key31", "key31.saveCount"}) {
    EXPECT_TRUE(keys.contains(name)) << name;
  }

  std::ofstream(far + "/user/data.json", std::ios::binary) << "damaged";
  QProcess again;
  Launch(again, onTheLink);
  const std::string loaded = AwaitOutput(again, "loaded backup");
  EndWindow(again);
  EXPECT_THAT(loaded, HasSubstr("loaded backup 3 from " + link + "/back/back3.json"));
  EXPECT_EQ(SavedName(far + "/user/data.json", far + "/prefs.json"), BackupName(3));
}

// As a data folder on a disk that is taken away while the game runs, over a mount point that the
// game may write in: the save at the quit fails, nothing is made in the empty mount point, and the
// game is there again once the disk is back. Only the superuser mounts, in a mount namespace of
// the test's own, which the game shares.
TEST_F(Program, ADataFolderWhoseDiskIsTakenAwayInPlayIsNotMadeAgainInItsMountPoint) {
  if (geteuid() != 0) GTEST_SKIP() << "only the superuser mounts a disk";
  const OwnMountNamespace mounts;
  if (!mounts.Refusal().empty()) GTEST_SKIP() << mounts.Refusal();
  QTemporaryDir disk;
  const std::string mountPoint = folder.filePath("disk").toStdString();
  const std::string data = mountPoint + "/idle-tower";
  fs::create_directory(mountPoint);
  const auto plugIn = [&] {
    return mount(disk.path().toLocal8Bit().constData(), mountPoint.c_str(), nullptr, MS_BIND,
                 nullptr) == 0;
  };
  ASSERT_TRUE(plugIn()) << std::strerror(errno);
  fs::create_directories(data + "/user");
  PlantGame(data + "/user/data.json", data + "/prefs.json");
  const QStringList onTheDisk{"--data-dir", QString::fromStdString(data)};

  QProcess game;
  Launch(game, onTheDisk);
  std::string output = AwaitOutput(game, kSaved);
  ASSERT_THAT(output, HasSubstr(kSaved));
  ASSERT_EQ(umount2(mountPoint.c_str(), MNT_DETACH), 0) << std::strerror(errno);
  EndWindow(game);
  output += game.readAll().toStdString();
  EXPECT_THAT(output, HasSubstr("saved Error." + data + ": No such file or directory"));
  EXPECT_THAT(output, HasSubstr("The game closes unsaved"));
  EXPECT_TRUE(fs::is_empty(mountPoint));

  ASSERT_TRUE(plugIn()) << std::strerror(errno);
  QProcess again;
  Launch(again, onTheDisk);
  const std::string saved = AwaitOutput(again, kSaved);
  EndWindow(again);
  EXPECT_THAT(saved, HasSubstr(kSaved));
  EXPECT_EQ(SavedName(data + "/user/data.json", data + "/prefs.json"), kPlanted);
  umount2(mountPoint.c_str(), MNT_DETACH);
}

// As a file server that has lent the save to another machine.
TEST_F(Program, ASaveUnderALeaseIsLoadedOnceItsHolderGivesItUp) {
  const std::string keys = folder.filePath("prefs.json").toStdString();
  ASSERT_TRUE(QDir().mkpath(folder.filePath("user")));
  PlantGame(save.toStdString(), keys);
  const std::string planted = Bytes(save.toStdString());
  LeaseHolder holder(save.toStdString(), std::chrono::milliseconds(300));
  if (!holder.Refusal().empty()) {
    GTEST_SKIP() << "the system grants no lease on " << save.toStdString() << ": "
                 << holder.Refusal();
  }
  QProcess game;
  Launch(game);
  const std::string output = AwaitOutput(game, kSaved);
  EXPECT_TRUE(holder.AwaitGivenUp());
  EndWindow(game);
  EXPECT_EQ(game.exitCode(), 0) << output;
  EXPECT_THAT(output, HasSubstr(kSaved));
  EXPECT_NE(Bytes(save.toStdString()), planted);
  EXPECT_EQ(SavedName(save.toStdString(), keys), kPlanted);
}

// A holder that never gives the save up: the loading screen says why it waits, and the signal that
// ends the game still ends it at once, having written nothing, as no game was loaded yet.
TEST_F(Program, ASignalEndsTheGameAtOnceWhileItWaitsForASaveThatAnotherProgramHolds) {
  using std::chrono::steady_clock;
  const std::string keys = folder.filePath("prefs.json").toStdString();
  ASSERT_TRUE(QDir().mkpath(folder.filePath("user")));
  PlantGame(save.toStdString(), keys);
  const std::string planted = Bytes(save.toStdString());
  const std::string plantedKeys = Bytes(keys);
  std::optional<LeaseHolder> holder;
  holder.emplace(save.toStdString(), std::chrono::hours(1));
  if (!holder->Refusal().empty()) {
    GTEST_SKIP() << "the system grants no lease on " << save.toStdString() << ": "
                 << holder->Refusal();
  }
  QProcess game;
  Launch(game);
  const std::string waiting = kShown + "存档文件被其他程序占用：" + save.toStdString();
  std::string output = AwaitOutput(game, waiting);
  ASSERT_THAT(output, HasSubstr(waiting));
  constexpr int kMillisecondsIntoTheWait = 8'000;
  EXPECT_FALSE(game.waitForFinished(kMillisecondsIntoTheWait));

  const auto asked = steady_clock::now();
  kill(static_cast<pid_t>(game.processId()), SIGTERM);
  ASSERT_TRUE(game.waitForFinished());
  EXPECT_LT(steady_clock::now() - asked, std::chrono::seconds(1));
  output += game.readAll().toStdString();
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game.exitCode(), 0) << output;
  EXPECT_THAT(output, testing::Not(HasSubstr(kSaved)));
  // Read while still held, the save would keep this test waiting.
  holder.reset();
  EXPECT_EQ(Bytes(save.toStdString()), planted);
  EXPECT_EQ(Bytes(keys), plantedKeys);
}

// A backup is read only where the save holds no game: lent out for good beside a good save, it
// holds up no start, and its holder is never asked for it.
TEST_F(Program, ABackupUnderALeaseNeverGivenUpBesideAGoodSaveKeepsNoOneWaiting) {
  const std::string keys = folder.filePath("prefs.json").toStdString();
  const std::string backup = folder.filePath("back/back2.json").toStdString();
  ASSERT_TRUE(QDir().mkpath(folder.filePath("user")));
  ASSERT_TRUE(QDir().mkpath(folder.filePath("back")));
  PlantGame(save.toStdString(), keys);
  fs::copy_file(save.toStdString(), backup);
  std::ofstream(keys, std::ios::binary)
      << R"({"key": ")" << kKey << R"(", "key21": ")" << kKey << R"("})";
  const std::string plantedBackup = Bytes(backup);
  std::optional<LeaseHolder> holder;
  holder.emplace(backup, std::chrono::hours(1));
  if (!holder->Refusal().empty()) {
    GTEST_SKIP() << "the system grants no lease on " << backup << ": " << holder->Refusal();
  }
  QProcess game;
  Launch(game);
  const std::string output = AwaitOutput(game, kSaved);
  EXPECT_THAT(output, HasSubstr(kSaved));
  EXPECT_THAT(output, testing::Not(HasSubstr("存档文件被其他程序占用")));
  EXPECT_FALSE(holder->AwaitAsked(kNewsOfAnAsk));
  EndWindow(game);
  EXPECT_EQ(game.exitCode(), 0) << output;
  EXPECT_EQ(SavedName(save.toStdString(), keys), kPlanted);
  // Read while still held, the backup would keep this test waiting.
  holder.reset();
  EXPECT_EQ(Bytes(backup), plantedBackup);
}

// The disk keeps the game from the player, but the game may be whole: the start stops before
// anything gives way to a backup or a new game. A pipe would keep the start waiting for a writer,
// deaf to the signal that ends the game.
TEST_F(Program, ASaveThatCannotBeReadStopsTheStartAndNothingIsWritten) {
  PlayOnce();
  const std::string data = save.toStdString();
  const std::string prefs = folder.filePath("prefs.json").toStdString();
  const auto replaceByAPipe = [](const std::string& path) {
    fs::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0);
  };
  const std::string notAFile = ": Not a regular file";
  const std::string moveIt = "\n请移走它后重新启动";
  const auto linkTheSaveTo = [&](const std::string& target) {
    fs::remove(data);
    fs::create_symlink(target, data);
  };
  // A folder that the player may not write in.
  const std::string far = folder.filePath("far").toStdString();
  const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec;
  const struct {
    std::string path;
    std::function<void()> makeUnreadable;
    std::string logged;
    std::string shown;
  } cases[] = {
      {data, [&] { fs::permissions(data, fs::perms::none); }, ": Permission denied",
       "（没有权限）：" + data + "\n请让游戏有权读写它后重新启动"},
      {data, [&] { replaceByAPipe(data); }, notAFile, "（此处不是普通文件）：" + data + moveIt},
      {prefs, [&] { replaceByAPipe(prefs); }, notAFile, "（此处不是普通文件）：" + prefs + moveIt},
      // As a save kept on a disk that is not plugged in.
      {data,
       [&] {
         fs::remove(data);
         fs::create_symlink("/media/unplugged/idle-tower/data.json", data);
       },
       ": No such file or directory",
       "（它指向的位置不存在）：" + data + "\n请接上存档所在的磁盘或找回它后重新启动"},
      // What the link leads to is asked before anything is written beside it, as in /dev.
      {data, [&] { linkTheSaveTo("/dev/null"); }, notAFile,
       "（此处不是普通文件）：" + data + moveIt},
      {data,
       [&] {
         fs::create_directories(far + "/a folder");
         linkTheSaveTo(far + "/a folder");
         fs::permissions(far, readOnly);
       },
       ": Is a directory", "（此处是文件夹）：" + data + "\n请移走该文件夹后重新启动"}};

  for (const auto& [path, makeUnreadable, logged, shown] : cases) {
    SCOPED_TRACE(shown);
    const std::string bytes = Bytes(path);
    makeUnreadable();
    const auto before = Contents();
    QProcess game;
    LaunchAsPlayer(game);
    const std::string output = AwaitOutput(game, kShownEnd);
    EXPECT_THAT(output, HasSubstr("启动失败：cannot read " + path + logged));
    EXPECT_THAT(output, HasSubstr(kShown + "存档文件无法读取" + shown));
    EXPECT_EQ(game.state(), QProcess::Running);
    EndWindow(game);
    EXPECT_NE(game.exitCode(), 0);
    const auto after = Contents();
    // Not printed whole: the save alone is many kilobytes.
    EXPECT_TRUE(after == before) << "the folder now holds "
                                 << testing::PrintToString(NamesOf(after));

    fs::remove(path);
    std::ofstream(path, std::ios::binary) << bytes;
  }
  fs::permissions(far, fs::perms::owner_all);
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
