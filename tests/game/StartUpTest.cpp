#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <map>
#include <system_error>

#include "battle/ABattleRule.h"
#include "battle/BattleField.h"
#include "battle/PlayerManager.h"
#include "core/Dialog_Msg.h"
#include "core/IBattleLife.h"
#include "game/save/UserData.h"
#include "game/startup/Init.h"
#include "support/GameTest.h"
#include "support/LeaseHolder.h"
#include "ui/shell/Loading.h"

namespace idle {
namespace {

using enum UILayer;
namespace fs = std::filesystem;

// Signs the player's name with its order when it is wired.
template <int kOrder>
struct Signer : Component, IBattleLife {
  using Component::Component;
  int Order() const override { return kOrder; }
  void OnBattleStart() override {
    Player().Name += std::to_string(kOrder);
    Toast("too early");
  }
  void Awake() override { ADD_FAILURE() << "a hidden window was set up"; }
};

struct Unwirable : Signer<3> {
  using Signer::Signer;
  void OnBattleStart() override { throw std::runtime_error("no such row"); }
};

struct BattlePage : Component {
  using Component::Component;
  BattleField Field{this, "Field"};
};

class StartUp : public EngineTest {
 protected:
  void Begin(WindowList windows, std::function<void()> loadTables = {}) {
    windows.push_back(Window<Loading>(Top, "Window/Loading", "shell/Loading"));
    init_ = &BeginStart({.windows = std::move(windows), .loadTables = std::move(loadTables)});
  }
  void Finish() {
    AdvanceUntil([this] { return init_->GetStage() != Init::Stage::Loading; }, 5);
  }

  Init* init_ = nullptr;
};

TEST_F(StartUp, LoadsTheWindowsHiddenWiresThemInOrderAndStartsTheTower) {
  Begin({Window<Signer<4>>(Center, "Window/Bar", "shell/Bar"),
         Window<Signer<1>>(Center, "Window/Map/Dungeon", "features/Dungeon"),
         Window<BattlePage>(Bottom, "Window/Page", "shell/Page"),
         {.layer = Center, .path = "Window/Lost"}});
  Step();
  Step();
  EXPECT_TRUE(IsShown("Canvas/UIRoot/Top/Loading"));
  EXPECT_DOUBLE_EQ(At<Slider>("Loading/Progress").GetValue(), 2.0 / 5);

  Finish();
  ExpectError("窗口：Window/Lost不存在");
  EXPECT_FALSE(IsShown("Loading"));
  EXPECT_EQ(At("Center/Dungeon").View, "features/Dungeon");
  EXPECT_EQ(Player().Name, "传奇14");
  EXPECT_EQ(Root().FindFirst<Dialog_Msg>(), nullptr);
  EXPECT_TRUE(Host().ScreenKeptAwake);

  EXPECT_EQ(Game().BattleRule->ruleType(), RuleType::Normal);
  EXPECT_NE(Units().GetHero(), nullptr);
  EXPECT_FALSE(Game().IsGameOver());
}

TEST_F(StartUp, TablesThatCannotBeLoadedAreReportedAndNoSaveIsTouched) {
  Begin({}, [] { throw std::runtime_error("ItemConfigCategory is damaged"); });
  Finish();
  ExpectError("ItemConfigCategory is damaged");
  EXPECT_EQ(TextOf("Loading/Txt_Error"), "游戏数据已损坏：请重新安装游戏");
  Quit();
  EXPECT_FALSE(Files().Exists(Files().DataFolder() + "/user"));
}

TEST_F(StartUp, AScreenThatCannotBeWiredIsReported) {
  Begin({Window<Unwirable>(Center, "Window/Broken", "shell/Broken")});
  Finish();
  ExpectError("no such row");
  EXPECT_EQ(TextOf("Loading/Txt_Error"),
            "游戏无法启动：请重新启动；若仍无法启动，请更新游戏，但不要卸载，以免删除存档");
  EXPECT_EQ(init_->GetStage(), Init::Stage::Failed);
}

TEST_F(StartUp, WhatTheSaveStoreSaysIsShownOnceTheScreensStand) {
  Files().Write(Files().DataFolder() + "/user/data.json", "damaged");
  Begin({});
  Finish();
  ASSERT_THAT(Toasts(), testing::SizeIs(1));
  EXPECT_EQ(TextOf("Toasts/tmp_Msg_Content"), LastToast());
}

// A late game with a backup, and every file of the data folder as it was left.
class StartUpOnASave : public StartUp {
 protected:
  StartUpOnASave() { SaveALateGame(); }

  void SaveALateGame() {
    StartWithoutWindows();
    Player().Name = "late";
    UserData::SaveBack(0);
    UserData::Save();
    Kill();
  }

  std::map<std::string, std::string> Folder() {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(Files().DataFolder())) {
      std::error_code unopened;
      files[entry.path()] = entry.is_regular_file(unopened) ? Files().Read(entry.path()) : "";
    }
    return files;
  }

  void StartAndWait() {
    Begin({Window<BattlePage>(Bottom, "Window/Page", "shell/Page")});
    Finish();
  }

  // Makes the file unreadable in each way the disk can: the start stops and names it on the loading
  // screen, shows no toast and writes nothing. Put back, the file starts the game it holds. A pipe
  // would keep the start waiting for a writer, and a device would give what it likes.
  void ExpectEachWayOfBeingUnreadableToStopTheStart(const std::string& path) {
    const std::string bytes = Files().Read(path);
    const std::pair<std::function<void()>, std::string> unreadable[] = {
        {[&] {
           fs::remove(path);
           fs::create_directories(path + "/inside");
         },
         "存档文件无法读取（此处是文件夹）：" + path + "\n请移走该文件夹后重新启动"},
        {[&] {
           fs::remove(path);
           ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0);
         },
         "存档文件无法读取（此处不是普通文件）：" + path + "\n请移走它后重新启动"},
        {[&] {
           fs::remove(path);
           fs::create_symlink("/dev/null", path);
         },
         "存档文件无法读取（此处不是普通文件）：" + path + "\n请移走它后重新启动"},
        // As a save kept on a disk that is not plugged in.
        {[&] {
           fs::remove(path);
           fs::create_symlink(Files().DataFolder() + "/unplugged/disk/save", path);
         },
         "存档文件无法读取（它指向的位置不存在）：" + path +
             "\n请接上存档所在的磁盘或找回它后重新启动"},
        {[&] {
           fs::remove(path);
           fs::create_symlink(fs::path(path).filename(), path);
         },
         "存档文件无法读取（链接绕成了环）：" + path + "\n请移走该链接后重新启动"},
        // Permissions stop no reads of the superuser; the program's test runs this as another
        // user.
        {[&] { fs::permissions(path, fs::perms::none); },
         "存档文件无法读取（没有权限）：" + path + "\n请让游戏有权读写它后重新启动"}};

    for (const auto& [makeUnreadable, shown] : unreadable) {
      if (geteuid() == 0 && shown.find("没有权限") != std::string::npos) continue;
      makeUnreadable();
      const auto before = Folder();
      StartAndWait();
      EXPECT_EQ(init_->GetStage(), Init::Stage::Failed);
      EXPECT_EQ(TextOf("Loading/Txt_Error"), shown);
      ExpectError("cannot read " + path);
      Advance(60);
      Quit();
      EXPECT_THAT(Toasts(), testing::IsEmpty());
      EXPECT_EQ(Folder(), before);

      fs::remove_all(path);
      Files().Write(path, bytes);
      StartAndWait();
      EXPECT_EQ(Player().Name, "late");
      EXPECT_THAT(Toasts(), testing::IsEmpty());
    }
  }

  const std::string prefs_ = Files().DataFolder() + "/prefs.json";
  const std::string save_ = Files().DataFolder() + "/user/data.json";
};

TEST_F(StartUpOnASave, AKeyFileThatCannotBeReadIsNamedAndNoSaveIsTouched) {
  ExpectEachWayOfBeingUnreadableToStopTheStart(prefs_);
}

// The disk keeps the game from the player, but the game may be whole: nothing may give way to a
// backup or a new game, nor be kept aside.
TEST_F(StartUpOnASave, AMainSaveThatCannotBeReadIsNamedAndNothingIsWritten) {
  ExpectEachWayOfBeingUnreadableToStopTheStart(Files().DataFolder() + "/user/data.json");
}

// What the claim on the data folder found, as the program hands it over. A full disk cannot be
// made on demand, so the system's reasons come as it gives them.
TEST_F(StartUp, EveryRefusalOfTheDataFolderIsToldInChineseWithWhatToDo) {
  using enum FolderRefusal::Cause;
  const std::string folder = "/home/qingyun/.local/share/idle-tower";
  const std::string lock = folder + "/lock";
  const auto code = [](int error) { return std::error_code(error, std::generic_category()); };
  const std::pair<FolderRefusal, std::string> cases[] = {
      {{Unwritable, folder, code(ENOSPC)},
       "存档文件夹无法写入（磁盘已满）：" + folder + "\n请腾出磁盘空间后重新启动"},
      {{Unwritable, folder, code(EDQUOT)},
       "存档文件夹无法写入（磁盘已满）：" + folder + "\n请腾出磁盘空间后重新启动"},
      {{Unwritable, folder, code(EACCES)},
       "存档文件夹无法写入（没有权限）：" + folder + "\n请让游戏有权读写它后重新启动"},
      {{Unwritable, folder, code(EPERM)},
       "存档文件夹无法写入（没有权限）：" + folder + "\n请让游戏有权读写它后重新启动"},
      {{Unwritable, folder, code(EROFS)},
       "存档文件夹无法写入（磁盘只读）：" + folder + "\n请让磁盘可写或另选存档文件夹后重新启动"},
      {{Unwritable, folder, code(ENOTDIR)},
       "存档文件夹无法写入（路径上有同名文件）：" + folder +
           "\n请移走该文件或另选存档文件夹后重新启动"},
      {{Unwritable, folder, code(EIO)},
       "存档文件夹无法写入（读写出错）：" + folder + "\n请检查磁盘后重新启动"},
      {{Unwritable, folder, {}}, "存档文件夹无法写入：" + folder + "\n请检查后重新启动"},
      {{StuckLock, lock, code(EISDIR)},
       "存档文件夹的锁文件无法读取或删除（此处是文件夹）：请删除 " + lock + " 后重新启动"},
      {{StuckLock, lock, code(EACCES)},
       "存档文件夹的锁文件无法读取或删除（没有权限）：请删除 " + lock + " 后重新启动"},
      {{StuckLock, lock, code(EROFS)},
       "存档文件夹的锁文件无法读取或删除（磁盘只读）：请删除 " + lock + " 后重新启动"},
      {{StuckLock, lock, NotARegularFile()},
       "存档文件夹的锁文件无法读取或删除（此处不是普通文件）：请删除 " + lock + " 后重新启动"},
      {{HeldHere, folder},
       "游戏已在这个存档文件夹上运行：" + folder + "\n请使用已打开的游戏窗口，或关闭它后重新启动"},
      {{LockOfAnotherComputer, lock, {}, "laptop2"},
       "存档正在另一台电脑（laptop2）上使用：若那里没有运行游戏，请删除 " + lock + " 后重新启动"}};

  for (const auto& [refusal, shown] : cases) {
    SCOPED_TRACE(shown);
    init_ = &BeginStart(
        {.windows = {Window<Loading>(Top, "Window/Loading", "shell/Loading")}, .refusal = refusal});
    Finish();
    EXPECT_EQ(init_->GetStage(), Init::Stage::Failed);
    EXPECT_EQ(TextOf("Loading/Txt_Error"), shown);
    ExpectError("启动失败：" + refusal.Describe());
    Quit();
    EXPECT_FALSE(Files().Exists(Files().DataFolder() + "/user"));
  }
}

// Some three minutes in, the game looks for a backup that it can read: one that is no file is
// passed over, never waited on, and the first backup of this run takes its place.
TEST_F(StartUpOnASave, ABackupThatIsNoFileIsPassedOverWithoutWaitingForIt) {
  const std::string backup = Files().DataFolder() + "/back/back1.json";
  fs::remove(backup);
  ASSERT_EQ(mkfifo(backup.c_str(), S_IRUSR | S_IWUSR), 0);
  StartAndWait();
  Advance(200);
  EXPECT_EQ(init_->GetStage(), Init::Stage::Playing);
  EXPECT_EQ(Player().Name, "late");
  EXPECT_TRUE(fs::is_regular_file(backup));
}

// As a file server that has lent the save to another machine and takes a while to give it up.
// Nothing of the store is read meanwhile, and the frames keep their pace, so that a quit is heard.
TEST_F(StartUpOnASave, AHeldFileOfTheSaveIsWaitedForOnTheLoadingScreenAndLoadedOnceGivenUp) {
  bool held = true;
  Files().Held = [&](const std::string& path) { return held && path == save_; };
  Begin({Window<BattlePage>(Bottom, "Window/Page", "shell/Page")});
  Advance(10);
  EXPECT_EQ(init_->GetStage(), Init::Stage::Loading);
  EXPECT_EQ(TextOf("Loading/Txt_Status"), "正在等待存档…");
  EXPECT_TRUE(IsShown("Loading/Txt_Wait"));
  EXPECT_EQ(TextOf("Loading/Txt_Wait"),
            "存档文件被其他程序占用：" + save_ + "\n正在等待它放开该文件…");
  EXPECT_FALSE(Engine::Get().IsHurried());
  EXPECT_EQ(Game().User, nullptr);

  held = false;
  Finish();
  EXPECT_EQ(init_->GetStage(), Init::Stage::Playing);
  EXPECT_EQ(Player().Name, "late");
  EXPECT_THAT(Toasts(), testing::IsEmpty());
}

// Asking for a file tells its holder to give it up, and a backup beside a good save is never read.
TEST_F(StartUpOnASave, ABackupHeldForGoodBesideAGoodSaveIsNeitherWaitedForNorAskedFor) {
  const std::string backup = Files().DataFolder() + "/back/back1.json";
  int timesAsked = 0;
  Files().Held = [&](const std::string& path) {
    if (path != backup) return false;
    ++timesAsked;
    return true;
  };
  StartAndWait();
  EXPECT_EQ(init_->GetStage(), Init::Stage::Playing);
  EXPECT_EQ(Player().Name, "late");
  Advance(60);
  EXPECT_EQ(timesAsked, 0);
  EXPECT_THAT(Toasts(), testing::IsEmpty());
}

// Where the main file holds no game, the backups are what the load reads, and so what it waits for.
TEST_F(StartUpOnASave, ABackupHeldWhileTheSaveHoldsNoGameIsWaitedForAndThenLoaded) {
  const std::string backup = Files().DataFolder() + "/back/back1.json";
  const std::pair<std::string, std::function<void()>> holdingNoGame[] = {
      {"damaged", [&] { Files().Write(save_, "damaged"); }}, {"gone", [&] { fs::remove(save_); }}};
  for (const auto& [how, makeGameless] : holdingNoGame) {
    SCOPED_TRACE(how);
    makeGameless();
    bool held = true;
    Files().Held = [&](const std::string& path) { return held && path == backup; };
    const auto before = Folder();
    Begin({Window<BattlePage>(Bottom, "Window/Page", "shell/Page")});
    Advance(10);
    EXPECT_EQ(init_->GetStage(), Init::Stage::Loading);
    EXPECT_EQ(TextOf("Loading/Txt_Wait"),
              "存档文件被其他程序占用：" + backup + "\n正在等待它放开该文件…");
    EXPECT_EQ(Game().User, nullptr);
    // A quit now would leave the folder as the start found it.
    EXPECT_EQ(Folder(), before);

    held = false;
    Finish();
    EXPECT_EQ(init_->GetStage(), Init::Stage::Playing);
    EXPECT_EQ(Player().Name, "late");
    EXPECT_EQ(LastToast(), "存档无法读取，已载入备份1");
    Files().Held = {};
    SaveALateGame();
  }
}

// A holder that never gives the file up, which the system would have taken it from by now.
TEST_F(StartUpOnASave, AFileHeldPastTheLongestHoldStopsTheStartAndNothingIsWritten) {
  Files().Held = [&](const std::string& path) { return path == prefs_; };
  const auto before = Folder();
  Begin({Window<BattlePage>(Bottom, "Window/Page", "shell/Page")});
  Advance(std::chrono::duration<double>(Files().LongestHold()).count());
  EXPECT_EQ(init_->GetStage(), Init::Stage::Loading);
  Finish();
  EXPECT_EQ(init_->GetStage(), Init::Stage::Failed);
  EXPECT_EQ(TextOf("Loading/Txt_Error"),
            "存档文件无法读取（被其他程序占用）：" + prefs_ + "\n请关闭占用它的程序后重新启动");
  EXPECT_FALSE(IsShown("Loading/Txt_Wait"));
  ExpectError("cannot read " + prefs_);
  Quit();
  EXPECT_EQ(Folder(), before);
}

// Taken again between the wait and the read, as by a holder that takes a new lease: the read is
// refused at once, never waited on where no quit can be heard.
TEST_F(StartUpOnASave, AFileHeldAgainAfterTheWaitIsRefusedAtOnce) {
  Files().Held = [](const std::string&) { return false; };
  LeaseHolder holder(save_, std::chrono::hours(1));
  if (!holder.Refusal().empty()) {
    GTEST_SKIP() << "the system grants no lease on " << save_ << ": " << holder.Refusal();
  }
  const auto began = std::chrono::steady_clock::now();
  StartAndWait();
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5));
  EXPECT_EQ(init_->GetStage(), Init::Stage::Failed);
  EXPECT_EQ(TextOf("Loading/Txt_Error"),
            "存档文件无法读取（被其他程序占用）：" + save_ + "\n请关闭占用它的程序后重新启动");
  ExpectError("cannot read " + save_);
}

TEST_F(StartUpOnASave, ASaveThatCannotStartGivesWayToItsBackup) {
  StartWithoutWindows();
  Player().Name = "lost";
  Player().MagicTowerFloor.Data = -100;
  UserData::Save();
  Kill();
  StartAndWait();
  EXPECT_EQ(init_->GetStage(), Init::Stage::Playing);
  EXPECT_EQ(Player().Name, "late");
  EXPECT_EQ(LastToast(), "存档无法读取，已载入备份1");
  EXPECT_TRUE(Files().Exists(Files().DataFolder() + "/user/data.json.unreadable1"));
}

TEST_F(StartUp, TheCanvasMatchesTheWidthOnlyOnScreensTallerThanItself) {
  for (const auto [height, match] : {std::array{2160, 1}, {2200, 0}}) {
    Host().Screen = {1080, height};
    Begin({});
    EXPECT_EQ(Canvas::Get().ScreenSize.Match(), match);
  }
  EXPECT_TRUE(Logged().Has("WIDTH:1080 HEIGHT:2200 宽度适配"));
}

TEST_F(PlayTest, TheWholeGameStartsAndKeepsItsPlayerOverARestart) {
  Player().Name = "青云";
  Advance(5);
  Restart(60);
  EXPECT_EQ(Player().Name, "青云");
}

}  // namespace
}  // namespace idle
