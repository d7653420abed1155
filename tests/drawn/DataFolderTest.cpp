#include "platform/DataFolder.h"

#include <sys/stat.h>

#include <QLockFile>
#include <QQuickItem>
#include <QQuickView>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "drawn/DrawnTest.h"
#include "game/save/UserData.h"
#include "platform/NodeItem.h"
#include "ui/Windows.h"

namespace idle {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

// The data folder claimed as the program claims it before the start, on a real folder with a real
// lock, and the loading screen that follows, as the window draws it.
class DataFolderClaim : public DrawnTest {
 protected:
  void StartOn(const std::string& folder) {
    QLockFile lock(QString::fromStdString(folder + "/lock"));
    const std::optional<FolderRefusal> refusal =
        ClaimDataFolder(QString::fromStdString(folder), lock, UserData::StoredFiles());
    ASSERT_TRUE(refusal.has_value());
    const Init& init = BeginStart({.windows = AllWindows(), .refusal = refusal});
    AdvanceUntil([&] { return init.GetStage() != Init::Stage::Loading; }, 5);
    ASSERT_EQ(init.GetStage(), Init::Stage::Failed);
    ExpectError("启动失败：" + refusal->Describe());
  }

  // The refusal as the window shows it, which must lie whole inside the window. The window breaks
  // its lines with markup.
  std::string Shown() {
    Picture();
    const Node& error = At("Loading/Txt_Error");
    for (const QQuickItem* item : stage.VisibleItems()) {
      const auto* view = qobject_cast<const NodeItem*>(item->parentItem());
      if (!item->inherits("QQuickText") || !view || view->GetNode()->GetNode() != &error) continue;
      const QRectF drawn = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
      EXPECT_TRUE(QRectF(QPointF(), stage.Window().size()).contains(drawn));
      EXPECT_THAT(stage.ClippedTexts(), IsEmpty());
      return item->property("text").toString().replace("<br>", "\n").toStdString();
    }
    ADD_FAILURE() << "the window draws no refusal";
    return {};
  }

  static void Plant(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
  }

  static std::string Content(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  const std::string root_ = Files().DataFolder() + "/claimed";
};

// As when a folder is copied from another computer while the game runs there: the folder's path is
// long, and so is the computer's name.
TEST_F(DataFolderClaim, ALockOfAnotherComputerIsNamedInChineseAndKept) {
  const std::string folder =
      root_ + "/青云的存档/二〇二六年十二月三十日从楼上书房那台电脑整个拷过来的存档文件夹";
  fs::create_directories(folder);
  const std::string lock = folder + "/lock";
  const std::string planted = "4242\nidle-tower\nstudy-pc-of-qingyun-upstairs.home.arpa\n";
  Plant(lock, planted);
  StartOn(folder);
  EXPECT_EQ(
      Shown(),
      "存档正在另一台电脑（study-pc-of-qingyun-upstairs.home.arpa）上使用：若那里没有运行游戏，"
      "请删除 " +
          lock + " 后重新启动");
  EXPECT_EQ(Content(lock), planted);
}

// A folder or a pipe in the lock's place is not read, and cannot be removed as a stale lock is. A
// pipe would keep the start waiting for a writer, before any window.
TEST_F(DataFolderClaim, ALockThatCannotBeReadOrRemovedIsNamedWithWhy) {
  const std::pair<std::function<void(const std::string&)>, std::string> cases[] = {
      {[](const std::string& lock) { fs::create_directories(lock + "/inside"); }, "此处是文件夹"},
      {[](const std::string& lock) { ASSERT_EQ(mkfifo(lock.c_str(), S_IRUSR | S_IWUSR), 0); },
       "此处不是普通文件"}};
  for (const auto& [plantInTheLocksPlace, why] : cases) {
    SCOPED_TRACE(why);
    const std::string folder = root_ + "/" + why;
    const std::string lock = folder + "/lock";
    fs::create_directories(folder);
    plantInTheLocksPlace(lock);
    const fs::file_type planted = fs::status(lock).type();
    StartOn(folder);
    EXPECT_EQ(Shown(),
              "存档文件夹的锁文件无法读取或删除（" + why + "）：请删除 " + lock + " 后重新启动");
    EXPECT_EQ(fs::status(lock).type(), planted);
  }
}

// A player who starts the game twice: the second window says where the first one plays, and leaves
// the first one's lock to it.
TEST_F(DataFolderClaim, ASecondCopyOnTheFolderSaysThatTheGameRunsThereAndKeepsTheLock) {
  const std::string folder = root_ + "/青云的存档";
  fs::create_directories(folder);
  QLockFile first(QString::fromStdString(folder + "/lock"));
  ASSERT_TRUE(first.tryLock());
  const std::string held = Content(folder + "/lock");
  StartOn(folder);
  EXPECT_EQ(Shown(), "游戏已在这个存档文件夹上运行：" + folder +
                         "\n请使用已打开的游戏窗口，或关闭它后重新启动");
  EXPECT_TRUE(first.isLocked());
  EXPECT_EQ(Content(folder + "/lock"), held);
}

// Every save would fail there, and the game would quit unsaved: a file, or a link to a folder
// that is gone, as on a disk that is not plugged in.
TEST_F(DataFolderClaim, WhatStandsInThePlaceOfAFolderOfTheSavesIsNamedAndKept) {
  for (const char* name : {"user", "back"}) {
    SCOPED_TRACE(name);
    const std::string folder = root_ + "/" + name + "-is-a-file";
    const std::string inner = folder + "/" + name;
    fs::create_directories(folder);
    Plant(inner, "a note");
    StartOn(folder);
    EXPECT_EQ(Shown(), "存档文件夹无法写入（路径上有同名文件）：" + inner +
                           "\n请移走该文件或另选存档文件夹后重新启动");
    EXPECT_EQ(Content(inner), "a note");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);

    const std::string linked = root_ + "/" + name + "-is-a-link";
    const std::string link = linked + "/" + name;
    fs::create_directories(linked);
    fs::create_directory_symlink(root_ + "/unplugged/" + name, link);
    StartOn(linked);
    EXPECT_EQ(Shown(), "存档文件夹无法写入（它指向的位置不存在）：" + link +
                           "\n请接上存档所在的磁盘或找回它后重新启动");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_FALSE(fs::exists(root_ + "/unplugged"));
    EXPECT_EQ(std::distance(fs::directory_iterator(linked), {}), 1);
  }
}

// A start killed while it checked the folders left its probe there, which the next start removes,
// as it removes one that an earlier release named after its process; a link in the probe's place
// leads no probe away. The player's own files are left alone, whatever their names, also in the
// folder at the far end of the keys' link.
TEST_F(DataFolderClaim, WhatAKilledStartLeftInTheFoldersIsRemovedAndNothingElse) {
  const std::string folder = root_ + "/game";
  const std::string far = root_ + "/synced";
  const std::string victim = root_ + "/victim";
  const std::string inner[] = {folder, folder + "/user", folder + "/back", far};
  for (const std::string& path : inner) fs::create_directories(path);
  Plant(victim, "precious");
  Plant(far + "/prefs.json", "{}");
  fs::create_symlink(far + "/prefs.json", folder + "/prefs.json");
  const std::string playersOwn[] = {".write-checklist.txt", ".write-check-old", ".write-check-",
                                    ".write-check.new", ".write-check-12x"};
  for (const std::string& path : inner) {
    Plant(path + "/.write-check-4242", "");
    fs::create_symlink(victim, path + "/.write-check");
    for (const std::string& name : playersOwn) Plant(path + "/" + name, "mine");
  }
  QLockFile lock(QString::fromStdString(folder + "/lock"));
  const auto refusal =
      ClaimDataFolder(QString::fromStdString(folder), lock, UserData::StoredFiles());
  ASSERT_FALSE(refusal.has_value()) << refusal->Describe();
  EXPECT_EQ(Content(victim), "precious");
  for (const std::string& path : inner) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(fs::exists(fs::symlink_status(path + "/.write-check")));
    EXPECT_FALSE(fs::exists(path + "/.write-check-4242"));
    for (const std::string& name : playersOwn) EXPECT_EQ(Content(path + "/" + name), "mine");
  }
}

// Something that the start cannot remove from its probe's name, as a folder of the player's with
// files in it: named, with what to do, and kept whole.
TEST_F(DataFolderClaim, AFolderInTheProbesPlaceIsNamedAsInTheWayAndKept) {
  const std::string folder = root_ + "/game";
  const std::string probe = folder + "/.write-check";
  fs::create_directories(probe);
  Plant(probe + "/notes", "mine");
  StartOn(folder);
  EXPECT_EQ(Shown(), "存档文件夹无法写入（路径上有同名文件）：" + probe +
                         "\n请移走该文件或另选存档文件夹后重新启动");
  EXPECT_EQ(Content(probe + "/notes"), "mine");
}

// Nothing is made where something stands in the data folder's way: a file on its path, or a link
// to a place that is gone, as to a folder on a disk that is not plugged in, where the save waits.
TEST_F(DataFolderClaim, AFolderThatCannotBeMadeIsNamedWithWhyAndNothingIsMade) {
  fs::create_directories(root_);
  Plant(root_ + "/file", "");
  const std::string gone = root_ + "/unplugged/idle-tower";
  const std::string link = root_ + "/link";
  const std::string linkOnTheWay = root_ + "/link-on-the-way";
  fs::create_directory_symlink(gone, link);
  fs::create_directory_symlink(gone, linkOnTheWay);
  const std::string plugItIn = "（它指向的位置不存在）：";
  const std::string findIt = "\n请接上存档所在的磁盘或找回它后重新启动";
  const std::pair<std::string, std::string> cases[] = {
      {root_ + "/file/game",
       "（路径上有同名文件）：" + root_ + "/file/game\n请移走该文件或另选存档文件夹后重新启动"},
      {link, plugItIn + link + findIt},
      {linkOnTheWay + "/game", plugItIn + linkOnTheWay + findIt}};
  for (const auto& [folder, shown] : cases) {
    SCOPED_TRACE(folder);
    StartOn(folder);
    EXPECT_EQ(Shown(), "存档文件夹无法写入" + shown);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), {}), 3);
  EXPECT_EQ(fs::read_symlink(link), gone);
  EXPECT_EQ(fs::read_symlink(linkOnTheWay), gone);
  EXPECT_FALSE(fs::exists(root_ + "/unplugged"));
}

}  // namespace
}  // namespace idle
