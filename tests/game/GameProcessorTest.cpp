#include "game/GameProcessor.h"

#include <fmt/format.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>

#include "battle/ABattleRule.h"
#include "battle/BattleField.h"
#include "battle/PlayerManager.h"
#include "battle/units/Hero.h"
#include "core/AppHelper.h"
#include "core/Dialog_Msg.h"
#include "core/TimeHelper.h"
#include "core/events/BattleEvents.h"
#include "core/events/ModeEvents.h"
#include "core/events/ShellEvents.h"
#include "core/events/UnitEvents.h"
#include "game/save/UserData.h"
#include "items/ItemHelper.h"
#include "support/GameTest.h"
#include "support/OwnMounts.h"

namespace idle {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Eq;
using testing::IsEmpty;
using testing::SizeIs;

// A hero alone on a field, so that nothing but the controller changes the player.
class Controller : public GameTest {
 protected:
  struct Question {
    std::string message;
    bool hasButtons;
    GameProcessor::Action confirm;
    GameProcessor::Action cancel;
  };

  Controller() {
    EnterQuietField();
    SetIncome(0);
    Game().ShowSecondaryConfirmationDialog.Add(
        [this](auto... parts) { questions_.push_back({parts...}); });
    Files().BeforeChange = [this](WatchedFiles::Change change, const std::string& path) {
      const auto name = path.substr(path.rfind('/') + 1);
      const bool isSave = name == "data.json" || name.starts_with("back");
      if (change == WatchedFiles::Change::Rename && isSave) saves_.push_back(name);
    };
  }

  void EnterQuietField() { EnterQuietField(field_); }
  static void EnterQuietField(BattleField& field) {
    Game().ClearBattle();
    Game().LoadMap(RuleType::Normal, field);
    Game().BattleRule = nullptr;
  }
  // Quits and starts again on a field of the new run.
  void ComeBack() {
    Restart();
    SetIncome(0);
    EnterQuietField(Root().Add<BattleField>("Field"));
  }

  static void SetIncome(double gold) {
    Player().AttributeBonus = {};
    Player().AttributeBonus.SetAttr(AttributeEnum::SecondGold, AttributeFrom::Test, gold);
  }

  static std::vector<std::string> ToastsOnShow() {
    std::vector<std::string> texts;
    for (auto* toast : At("Top/Toasts").FindAll<Dialog_Msg>())
      texts.push_back(toast->tmp_Msg_Content.GetText());
    return texts;
  }

  bool OffersRestart(RuleType mode) {
    questions_.clear();
    Game().CloseBattle(mode, 0);
    Advance(2);
    if (!questions_.empty()) questions_.back().cancel();
    return !questions_.empty();
  }

  BattleField& field_ = Root().Add<BattleField>("Field");
  std::vector<Question> questions_;
  std::vector<std::string> saves_;
};

TEST_F(Controller, ThereIsOnlyOneAndEachGameStartsAfresh) {
  const auto* first = &Game();
  Root().Add<GameProcessor>("Second");
  Step();
  EXPECT_EQ(&Game(), first);
  EXPECT_FALSE(Exists("Second"));

  AppHelper::CopyCount = 7;
  Kill();
  EXPECT_THROW(Game(), std::logic_error);
  StartWithoutWindows();
  EXPECT_EQ(AppHelper::CopyCount, 0);
}

TEST_F(Controller, ToastsStartOneByOneRiseAndGoEvenWhenTheBattleIsOver) {
  Game().SetGameOver(PlayerType::Enemy);
  Advance(1);
  Toast("甲", ToastTypeEnum::Failure);
  Toast("乙", ToastTypeEnum::Success);
  Advance(0.19);
  EXPECT_THAT(ToastsOnShow(), ElementsAre("<color=#FF0000>甲</color>"));
  Advance(1.1);
  EXPECT_THAT(ToastsOnShow(), SizeIs(2));
  EXPECT_EQ(Screen<Dialog_Msg>().GetPlacement().position, (Vector2{0, 300}));
  Advance(0.3);
  EXPECT_THAT(ToastsOnShow(), ElementsAre("<color=#CBFFC1>乙</color>"));
  Advance(0.3);
  EXPECT_THAT(ToastsOnShow(), IsEmpty());
}

TEST_F(Controller, AToastLikeTheOneOnShowRenewsItInsteadOfQueueing) {
  Game().SetGameOver(PlayerType::Enemy);
  Advance(1);
  for (int tap = 0; tap < 60; ++tap) {
    Toast("强化成功", ToastTypeEnum::Success);
    Advance(0.1);
  }
  EXPECT_THAT(ToastsOnShow(), ElementsAre("<color=#CBFFC1>强化成功</color>"));
  EXPECT_LT(Screen<Dialog_Msg>().GetPlacement().position.y, 300);
  Toast("强化成功", ToastTypeEnum::Failure);
  Advance(0.3);
  EXPECT_THAT(ToastsOnShow(), SizeIs(2));
  Advance(1.5);
  EXPECT_THAT(ToastsOnShow(), IsEmpty());
}

TEST_F(Controller, IncomeIsPaidForEachFullFiveSeconds) {
  Heard<BattleMsgEvent> lines(GlobalBus());
  Step();
  const auto start = Player().SecondExpTick;
  Step(5);
  EXPECT_THAT(lines, IsEmpty());

  SetIncome(10.9);
  Step(12);
  EXPECT_EQ(Player().MagicGold.Data, 20);
  EXPECT_EQ(Player().SecondExpTick, start + 15);
  ASSERT_THAT(lines, SizeIs(1));
  EXPECT_EQ(lines[0].Message, "获得经验收益0，金币收益20");

  // A clock set back still pays the time that passes.
  Clock().Move(-3600);
  Step(5);
  EXPECT_EQ(Player().MagicGold.Data, 30);
  Clock().Move(3600);
  Game().SetGameOver(PlayerType::Enemy);
  Step(5);
  EXPECT_EQ(Player().MagicGold.Data, 30);
}

TEST_F(Controller, AGapLongerThanADayIsPaidADayOnceWithoutOverflow) {
  SetIncome(1e30);
  Step();
  Clock().Move(365 * 86'400);
  Step();
  EXPECT_DOUBLE_EQ(Player().MagicGold.Data, 17'280e30);
  Step(5);
  Step(5);
  EXPECT_DOUBLE_EQ(Player().MagicGold.Data, 17'282e30);
}

TEST_F(Controller, SavesEveryTwentyOneSecondsAlsoAfterTheClockIsSetBack) {
  for (const int jump : {0, -86'400}) {
    saves_.clear();
    Clock().Move(jump);
    Step();
    Step(20);
    EXPECT_THAT(saves_, IsEmpty());
    Step(1);
    EXPECT_THAT(saves_, ElementsAre("data.json"));
  }
}

TEST_F(Controller, RequestsWithinTenSecondsWriteNothingButTheQuitAlwaysDoes) {
  Step(10);
  Game().SaveData();
  EXPECT_THAT(saves_, IsEmpty());
  Step();
  Game().SaveData();
  GiveGold(5);
  Game().SaveData();
  EXPECT_THAT(saves_, SizeIs(1));
  Restart();
  EXPECT_EQ(Player().MagicGold.Data, 5);
}

// A new game has its first backup some three minutes in.
TEST_F(Controller, EveryHundredthSaveGoesToTheNextBackup) {
  Step();
  for (int save = 1; save <= 399; ++save) Step(21);
  ASSERT_THAT(saves_, SizeIs(399));
  EXPECT_EQ(saves_[8], "back1.json");
  EXPECT_EQ(saves_[98], "back1.json");
  std::erase(saves_, "data.json");
  EXPECT_THAT(saves_,
              ElementsAre("back1.json", "back1.json", "back2.json", "back3.json", "back1.json"));
}

// Each run counted from naught, so two runs of 22 minutes wrote no backup. The count beside each
// backup's key tells which is the newest.
TEST_F(Controller, TheBackupsTakeTheirTurnsAcrossShortRuns) {
  constexpr int kSavesInTwentyTwoMinutes = 62;
  for (int run = 0; run < 4; ++run) {
    if (run > 0) ComeBack();
    Step();
    for (int save = 0; save < kSavesInTwentyTwoMinutes; ++save) Step(21);
  }
  std::erase(saves_, "data.json");
  EXPECT_THAT(saves_, ElementsAre("back1.json", "back1.json", "back2.json"));
  EXPECT_EQ(Preferences().Get("saveCount"), "248");
  EXPECT_EQ(Preferences().Get("key11.saveCount"), "99");
  EXPECT_EQ(Preferences().Get("key21.saveCount"), "199");
  EXPECT_EQ(Preferences().Get("key31.saveCount"), std::nullopt);
}

// Each periodic save holds its number over the whole game as the player's name, so that the newest
// backup on the disk is known.
class Backups : public Controller {
 protected:
  // The clock of the saves starts at the first frame.
  Backups() { Step(); }

  void PlaySaves(int count) {
    for (int save = 0; save < count; ++save) {
      Player().Name = std::to_string(++saves);
      Step(21);
    }
  }

  void KillAndComeBack() {
    Kill();
    Files().BeforeChange = nullptr;
    StartWithoutWindows();
    SetIncome(0);
    EnterQuietField(Root().Add<BattleField>("Field"));
    Step();
  }

  // What a damaged main save gives way to, and the newest backup on the disk.
  std::pair<int, int> LoadedAndNewest() {
    Kill();
    Files().BeforeChange = nullptr;
    Files().Write(Files().DataFolder() + "/user/data.json", "damaged");
    StartWithoutWindows();
    int newest = 0;
    for (int slot = 0; slot < UserData::kBackupCount; ++slot) {
      if (auto backup = UserData::LoadByKey(slot))
        newest = std::max(newest, std::stoi(backup->Name));
    }
    return {std::stoi(Player().Name), newest};
  }

  using Folder = std::map<std::filesystem::path, std::string>;
  Folder Snapshot() {
    Folder files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Files().DataFolder())) {
      if (entry.is_regular_file()) files[entry.path()] = Files().Read(entry.path());
    }
    return files;
  }
  void PutBack(const Folder& files) {
    for (const auto& entry : std::filesystem::directory_iterator(Files().DataFolder())) {
      std::filesystem::remove_all(entry.path());
    }
    for (const auto& [path, bytes] : files) Files().Write(path, bytes);
  }

  int saves = 0;
};

// A kill or a full disk may stop the write of a backup after any of its steps. The 399th save goes
// to the first backup, over the 99th; the others hold the 199th and the 299th.
TEST_F(Backups, ABackupCutShortAnywhereRanksAsTheSaveThatItHolds) {
  PlaySaves(398);
  Kill();
  const Folder before = Snapshot();
  const int savedAt = saves;
  for (int allowed = 0; allowed <= 16; ++allowed) {
    SCOPED_TRACE(allowed);
    PutBack(before);
    saves = savedAt;
    KillAndComeBack();
    int changes = 0;
    Files().BeforeChange = [&](WatchedFiles::Change change, const std::string& path) {
      if (changes++ < allowed) return;
      if (change == WatchedFiles::Change::Write) Files().DiskFileSystem::Write(path, "frag");
      throw std::runtime_error("No space left");
    };
    PlaySaves(1);
    const auto [loaded, newest] = LoadedAndNewest();
    EXPECT_THAT(newest, testing::AnyOf(299, 399));
    EXPECT_EQ(loaded, newest);
  }
}

// The keys are sorted, so that the count of saves is the last entry of prefs.json.
TEST_F(Backups, ALostCountOfSavesGoesOnFromTheNewestBackup) {
  PlaySaves(450);
  Kill();
  const std::string prefs = Files().DataFolder() + "/prefs.json";
  const std::string keys = Files().Read(prefs);
  Files().Write(prefs, keys.substr(0, keys.rfind("\"saveCount\"") + 5));
  KillAndComeBack();
  PlaySaves(120);
  const auto [loaded, newest] = LoadedAndNewest();
  EXPECT_GT(newest, 450);
  EXPECT_EQ(loaded, newest);
}

// As a disk that is unplugged for a moment and plugged in again: the save meanwhile fails, told as
// a place that is gone, and nothing is made in the data folder's place. Once it is back, the saves
// go on with every key of the save and the backups, and a damaged save still gives way to a backup.
TEST_F(Backups, ADataFolderAwayForOneSaveIsNotMadeAgainAndCostsNoKey) {
  PlaySaves(300);
  const std::string folder = Files().DataFolder();
  const std::string away = folder + ".away";
  const auto keyNames = [&] {
    std::vector<std::string> names;
    std::string keys = Files().Read(folder + "/prefs.json");
    for (std::size_t at = keys.find("\"key"); at != std::string::npos;
         at = keys.find("\"key", at + 1)) {
      names.push_back(keys.substr(at + 1, keys.find('"', at + 1) - at - 1));
    }
    return names;
  };
  const std::vector<std::string> before = keyNames();
  ASSERT_THAT(before, testing::IsSupersetOf({"key", "key11", "key21", "key31"}));

  std::filesystem::rename(folder, away);
  ClearToasts();
  PlaySaves(1);
  EXPECT_EQ(LastToast(), "存档失败（它指向的位置不存在）");
  EXPECT_FALSE(std::filesystem::exists(folder));

  std::filesystem::rename(away, folder);
  PlaySaves(1);
  EXPECT_EQ(LastToast(), "存档已恢复正常");
  EXPECT_EQ(keyNames(), before);
  const auto [loaded, newest] = LoadedAndNewest();
  EXPECT_EQ(newest, 299);
  EXPECT_EQ(loaded, newest);
}

// What the player left at a draft's name, as a folder of notes, fails the save as a thing in the
// way, and stays as it was.
TEST_F(Controller, AFolderAtTheDraftsNameIsToldAsInTheWay) {
  const std::string draft = UserData::GetSavePath() + ".new";
  Files().Write(draft + "/notes", "mine");
  Step();
  ClearToasts();
  Step(21);
  EXPECT_EQ(LastToast(), "存档失败（路径上有同名文件）");
  EXPECT_EQ(Files().Read(draft + "/notes"), "mine");
}

TEST_F(Controller, AGameThatHasABackupWaitsForItsTurn) {
  UserData::SaveBack(2);
  saves_.clear();
  Step();
  for (int save = 1; save <= 20; ++save) Step(21);
  EXPECT_THAT(saves_, Each(Eq("data.json")));
}

// A full disk takes part of what is written, and lets nothing be removed but files.
TEST_F(Controller, APlayerIsToldWhenSavingFailsEachMinuteAndWhenItWorksAgain) {
  const std::string save = Files().DataFolder() + "/user/data.json";
  Player().Name = "旧";
  UserData::Save();
  bool full = true;
  Files().BeforeChange = [&](WatchedFiles::Change change, const std::string& path) {
    if (!full || change == WatchedFiles::Change::Remove) return;
    if (change == WatchedFiles::Change::Write) Files().DiskFileSystem::Write(path, "frag");
    throw FileError(std::make_error_code(std::errc::no_space_on_device), path);
  };
  Player().Name = "新";
  Step();
  const std::string failing = "存档失败（磁盘已满）";
  std::vector<std::string> told;
  for (const int second : {21, 42, 63, 84, 105, 126}) {
    Step(21);
    told.push_back(LastToast());
    ClearToasts();
    EXPECT_FALSE(Files().Exists(save + ".new")) << second;
  }
  EXPECT_THAT(told, ElementsAre(failing, "", "", failing, "", ""));
  EXPECT_EQ(UserData::Load()->Name, "旧");

  full = false;
  Step(21);
  Step(21);
  EXPECT_THAT(Toasts(), ElementsAre("存档已恢复正常"));
  EXPECT_EQ(UserData::Load()->Name, "新");
}

TEST_F(Controller, StorageThatFailsAndWorksInTurnShowsAtMostOnePairAMinute) {
  bool full = false;
  Files().BeforeChange = [&](WatchedFiles::Change change, const std::string& path) {
    if (full && change != WatchedFiles::Change::Remove) {
      throw FileError(std::make_error_code(std::errc::no_space_on_device), path);
    }
  };
  Step();
  std::vector<std::string> told;
  for (int save = 0; save < 6; ++save) {
    full = save % 2 == 0;
    Step(21);
    told.push_back(LastToast());
    ClearToasts();
  }
  const std::string failing = "存档失败（磁盘已满）";
  const std::string working = "存档已恢复正常";
  EXPECT_THAT(told, ElementsAre(failing, working, "", "", failing, working));
}

// The folder may turn read-only or lose its permission in play, as when its disk fails or another
// program changes it: the toast names the cause as the loading screen would. Such a disk refuses
// even to remove the draft that its refusal kept from being made.
TEST_F(Controller, AFailedSaveIsToldWithItsCauseAndTheLogNamesNoDraftThatWasNeverMade) {
  const std::pair<std::errc, std::string> cases[] = {
      {std::errc::read_only_file_system, "存档失败（磁盘只读）"},
      {std::errc::permission_denied, "存档失败（没有权限）"},
      {std::errc::no_space_on_device, "存档失败（磁盘已满）"},
      {std::errc::resource_unavailable_try_again, "存档失败（被其他程序占用）"},
      {std::errc::io_error, "存档失败（读写出错）"}};
  Step();
  for (const auto& [reason, told] : cases) {
    SCOPED_TRACE(told);
    Files().BeforeChange = [reason](auto, const std::string& path) {
      throw FileError(std::make_error_code(reason), path);
    };
    ClearToasts();
    Step(61);
    EXPECT_EQ(LastToast(), told);
    EXPECT_FALSE(Logged().Has("stays"));
  }

  Files().BeforeChange = [](auto, const std::string&) { throw std::runtime_error("no key"); };
  EXPECT_FALSE(Game().SaveNow());
  EXPECT_EQ(LastToast(), "存档失败");
}

// A folder on the real disk that turns read-only while the game runs: for the superuser, whom
// permissions do not stop, it is mounted over itself read-only, as a disk that the system
// remounts after an error; for everyone else it loses its write permission. The mount is made in
// a mount namespace of the test's thread alone; the game runs on that thread only. Where no
// namespace can be made, the folder is not made read-only and the test is skipped.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string folder) : folder_(std::move(folder)) {
    if (geteuid() != 0) {
      std::filesystem::permissions(folder_, kWrite, std::filesystem::perm_options::remove);
      told_ = "存档失败（没有权限）";
      return;
    }
    told_ = "存档失败（磁盘只读）";
    mounts_.emplace();
    if (!mounts_->Refusal().empty()) return;
    if (mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      Refuse("bind");
      return;
    }
    mounted_ = true;
    if (mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
      Refuse("read-only remount");
    }
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  ~ReadOnlyFolder() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
    if (geteuid() != 0) {
      std::filesystem::permissions(folder_, kWrite, std::filesystem::perm_options::add);
    }
  }

  // Why the system would not make it read-only; empty when it is.
  const std::string& Refusal() const {
    return mounts_ && refusal_.empty() ? mounts_->Refusal() : refusal_;
  }
  // What the toast of a save refused there says.
  const std::string& Told() const { return told_; }

 private:
  static constexpr auto kWrite = std::filesystem::perms::owner_write |
                                 std::filesystem::perms::group_write |
                                 std::filesystem::perms::others_write;

  void Refuse(const char* step) { refusal_ = fmt::format("{}: {}", step, std::strerror(errno)); }

  std::string folder_;
  std::optional<OwnMountNamespace> mounts_;
  bool mounted_ = false;
  std::string refusal_;
  std::string told_;
};

TEST_F(Controller, ASaveRefusedByAFolderTurnedReadOnlyIsToldSo) {
  Step();
  Step(21);
  ASSERT_THAT(saves_, SizeIs(1));
  const auto workingFolder = std::filesystem::current_path();
  {
    const ReadOnlyFolder user(std::filesystem::path(UserData::GetSavePath()).parent_path());
    if (!user.Refusal().empty())
      GTEST_SKIP() << "the folder cannot be made read-only: " << user.Refusal();
    ClearToasts();
    Step(21);
    EXPECT_THAT(saves_, SizeIs(1));
    EXPECT_EQ(LastToast(), user.Told());
    EXPECT_FALSE(Logged().Has("stays"));
  }
  // The rest of the tests run on where they were.
  EXPECT_EQ(std::filesystem::current_path(), workingFolder);
}

TEST_F(Controller, ClosingTheWindowOnAFullDiskSaysInTheLogThatTheGameIsNotSaved) {
  Files().BeforeChange = [](auto, const std::string&) {
    throw std::runtime_error("No space left");
  };
  Quit();
  EXPECT_TRUE(Logged().Has("The game closes unsaved"));
}

TEST_F(Controller, AFailingRuleDoesNotStopTheSaves) {
  struct Failing : ABattleRule {
    Failing() : ABattleRule(RuleType::Normal) {}
    void DoMapLogic(int, double) override { throw std::runtime_error("no such row"); }
  };
  Game().BattleRule = std::make_shared<Failing>();
  Step();
  Step(21);
  ExpectError("no such row");
  EXPECT_THAT(saves_, SizeIs(1));
}

TEST_F(Controller, ClearingTheBattleCancelsDelayedActionsButNotTheOneThatClears) {
  std::string calls;
  Game().DelayAction(0.1, [&] {
    Game().ClearBattle();
    calls += "cleared";
    Game().DelayAction(0.1, [&] { calls += ", reloaded"; });
  });
  Game().DelayAction(0.2, [&] { calls += ", stale"; });
  Advance(1);
  EXPECT_EQ(calls, "cleared, reloaded");
  EXPECT_EQ(Units().GetHero(), nullptr);
}

TEST_F(Controller, TheHeroRevivesAfterTenSeconds) {
  Heard<ShowMsgEvent> texts(Units().GetHero()->EventCenter);
  Game().SetGameOver(PlayerType::Enemy);
  Game().HeroDie(RuleType::Infinite, 0);
  Advance(9.9);
  EXPECT_TRUE(Game().IsGameOver());
  ASSERT_THAT(texts, SizeIs(10));
  EXPECT_EQ(texts.front().Content, "10秒后复活");
  EXPECT_EQ(texts.back().Content, "1秒后复活");
  Advance(0.2);
  EXPECT_FALSE(Game().IsGameOver());
}

TEST_F(Controller, TheRevivalDoesNotReachBeyondItsMap) {
  Game().HeroDie(RuleType::Normal, 0);
  EnterQuietField();
  Game().SetGameOver(PlayerType::Enemy);
  Advance(11);
  EXPECT_TRUE(Game().IsGameOver());

  Game().HeroDie(RuleType::Normal, 0);
  Game().ClearBattle();
  Advance(11);
  EXPECT_TRUE(Game().IsGameOver());
}

TEST_F(Controller, OnlyTheLatestExitCountdownEndsTheModeAndLeavingStopsIt) {
  Heard<BattleLoseEvent> exits(GlobalBus());
  Game().CloseBattle(RuleType::Babel, 1);
  Advance(1);
  Game().HeroDie(RuleType::Babel, 2);
  Advance(2);
  ASSERT_THAT(exits, SizeIs(1));
  EXPECT_EQ(exits[0].Type, RuleType::Babel);
  EXPECT_EQ(exits[0].Time, 2);

  Game().CloseBattle(RuleType::Babel, 3);
  GlobalBus().Raise(BattlerEndEvent{});
  Advance(3);
  EXPECT_THAT(exits, SizeIs(1));
}

TEST_F(Controller, AModeRestartsAlthoughItsScreenStopsTheExitCountdown) {
  GlobalBus().AddListener<BattleLoseEvent>(
      &field_, [](const auto&) { GlobalBus().Raise(BattlerEndEvent{}); });
  Heard<WorldStartEvent> starts(GlobalBus());
  Heard<SecondaryConfirmCloseEvent> closes(GlobalBus());
  Game().World_Auto = true;
  Game().World_Auto_Id = 3;
  Game().CloseBattle(RuleType::World, 0);
  Advance(3.9);
  ASSERT_THAT(questions_, SizeIs(1));
  EXPECT_EQ(questions_[0].message, "2S后自动挑战");
  EXPECT_THAT(starts, IsEmpty());
  Advance(0.2);
  EXPECT_THAT(closes, SizeIs(1));
  ASSERT_THAT(starts, SizeIs(1));
  EXPECT_EQ(starts[0].Id, 3);
}

TEST_F(Controller, ConfirmRestartsOnceAtOnceAndCancelNotAtAll) {
  Heard<BabelStartEvent> starts(GlobalBus());
  Game().AutoStartMap(RuleType::Babel);
  questions_.back().cancel();
  Advance(3);
  EXPECT_THAT(starts, IsEmpty());

  Game().AutoStartMap(RuleType::Babel);
  questions_.back().confirm();
  EXPECT_THAT(starts, SizeIs(1));
  Advance(3);
  EXPECT_THAT(starts, SizeIs(1));
}

TEST_F(Controller, ARestartIsOfferedOnlyWhenSwitchedOnAndAffordable) {
  EXPECT_FALSE(OffersRestart(RuleType::EquipCopy));
  Game().EquipCopySetting_Auto = Game().EquipBossFamily_Auto = Game().Babel_Auto = true;
  Player().MagicCopyTikerCount.Data = 4;
  Player().BabelCount.Data = 0;
  GiveMaterial(ItemHelper::SpecialId_Boss_Ticket, 1);
  const auto modes = {RuleType::EquipCopy, RuleType::BossFamily, RuleType::Babel};
  for (const auto mode : modes) EXPECT_FALSE(OffersRestart(mode));

  ++Player().MagicCopyTikerCount.Data;
  ++Player().BabelCount.Data;
  GiveMaterial(ItemHelper::SpecialId_Boss_Ticket, 1);
  for (const auto mode : modes) EXPECT_TRUE(OffersRestart(mode));
}

TEST_F(Controller, ANewVersionIsRecordedAndClosesTheGameAfterFiveSeconds) {
  Heard<SecondaryConfirmTextEvent> texts(GlobalBus());
  const auto now = TimeHelper::ClientNowSeconds();
  GlobalBus().Raise(NewVersionEvent{.Version = 412});
  Advance(4.9);
  EXPECT_FALSE(questions_.at(0).hasButtons);
  EXPECT_EQ(texts.back().Text, "1S后自动关闭游戏,请更新");
  EXPECT_FALSE(HasQuit());
  Advance(0.2);
  EXPECT_TRUE(HasQuit());
  Restart();
  EXPECT_EQ(Player().VersionLog.at(412), now);
}

TEST_F(Controller, ADownloadedPlayerTakesOverFromTheNextStart) {
  Player().Name = "云端";
  const auto download = UserData::ToJson(Player());
  Player().Name = "本地";
  EXPECT_EQ(Game().LoadInit("{\"Name\":", "account"), DownloadOutcome::NotAPlayer);
  EXPECT_EQ(Player().Name, "本地");

  EXPECT_EQ(Game().LoadInit(R"({"RingData":{"404":{"Data":1}}})", "account"),
            DownloadOutcome::NotAPlayer);
  EXPECT_EQ(Game().LoadInit(download, "account"), DownloadOutcome::Loaded);
  Restart();
  EXPECT_EQ(Player().Name, "云端");
  EXPECT_EQ(Player().Account, "account");
}

// A copy uploaded after a pill run that ran out of time holds a debt of time.
TEST_F(Controller, ADownloadedPlayerIsJudgedByTheRuleOfTheSaves) {
  Player().Name = "本地";
  UserData::Save();
  const std::string localSave = Files().Read(UserData::GetSavePath());
  Player().Name = "云端";
  Player().MagicTowerFloor.Data = 0;
  EXPECT_EQ(Game().LoadInit(UserData::ToJson(Player()), "account"), DownloadOutcome::NotAPlayer);
  EXPECT_EQ(Files().Read(UserData::GetSavePath()), localSave);

  Player().MagicTowerFloor.Data = 1;
  Player().PillTime.Check(Player().Cycle.Data);
  Player().PillTime.Time.Data = -60;
  EXPECT_EQ(Game().LoadInit(UserData::ToJson(Player()), "account"), DownloadOutcome::Loaded);
  EXPECT_EQ(Player().PillTime.Time.Data, -60);
  Restart();
  EXPECT_EQ(Player().Name, "云端");
  EXPECT_EQ(Player().PillTime.Time.Data, -60);
}

}  // namespace
}  // namespace idle
