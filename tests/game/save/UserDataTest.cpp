/*
 * Saves and backs up a player on a real data folder, spoils the disk, the keys, the links or the
 * stored bytes, starts the game again and checks which player, toast and log line come out. Most
 * tests mark a write with a name through SaveAs or BackUpAs, call KillAndStart, and read from the
 * name which write survived. The disk is made to fail through the BeforeChange hook, which stops a
 * change by throwing. A save and its key are stored apart, the key in the preferences, so a test
 * that plants bytes must plant both. The tests at the end run on PlayTest and check numbers and
 * times at the edge of their ranges.
 */
#include "game/save/UserData.h"

#include <chrono>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "config/ConfigHelper.h"
#include "config/tables/combat/MapTables.h"
#include "core/AppHelper.h"
#include "core/EncryptionHelper.h"
#include "core/TimeHelper.h"
#include "items/ExclusiveItem.h"
#include "items/ItemHelper.h"
#include "items/ItemJson.h"
#include "items/LootTest.h"
#include "items/Pet.h"

namespace idle {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

// Sixteen characters in the shape that the game's own keys have: groups of eight, four and two hex
// digits joined by dashes. A fixed key makes the ciphertext repeatable, so it can be compared with
// a literal.
constexpr const char* kKey = "0123abcd-4567-48";

class SaveStore : public LootTest {
 protected:
  // Runs before the base class is destroyed, so no change made from then on can reach a hook whose
  // captured `failures` is gone.
  ~SaveStore() override { Files().BeforeChange = nullptr; }

  std::string MainPath() { return Files().DataFolder() + "/user/data.json"; }

  // Save does not throw when the disk fails but logs the error, so a test can go on after a failed
  // SaveAs and look at what is left.
  static void SaveAs(const std::string& name) {
    Player().Name = name;
    UserData::Save();
  }

  // Slots count from 0, but toasts and log lines count from 1: slot 1 is told to the player as
  // backup 2. The player keeps the backup's name afterwards, so the main save needs its own
  // SaveAs.
  static void BackUpAs(int slot, const std::string& name) {
    Player().Name = name;
    UserData::SaveBack(slot);
  }

  // Goes around UserData::Save. The key is stored under the main save's entry, so content that was
  // not encrypted with it cannot be opened at the next load.
  void PlantFile(const std::string& content) {
    Files().Write(MainPath(), content);
    Preferences().Set("key", kKey);
  }

  // The cipher is sound here, so whatever Load makes of the result depends on the document: a test
  // can leave fields out or give values that the game would not write itself.
  void PlantDocument(const std::string& json) {
    PlantFile(EncryptionHelper::AesEncrypt(json, kKey));
  }

  // Starts again as after a killed process, on a sound disk.
  void KillAndStart() {
    // The hook stays in place until the game is down. Lifting it first would let a late write
    // through and hide what the failed step left behind.
    Kill();
    Files().BeforeChange = nullptr;
    StartWithoutWindows();
  }

  // Lets `allowed` changes through and fails the next `failing`. A failing write leaves a fragment,
  // as a full disk does.
  void FailDisk(int allowed, int failing) {
    // FailDisk(2, 1) lets two changes pass, fails the third and lets the rest pass; FailDisk(2,
    // kForGood) fails everything from the third on. If `failures` is still 0 after a save, the
    // save needed no more than `allowed` changes, and that ends the loops over steps.
    failures = 0;
    // `allowed` is the closure's own copy, counted down from call to call, hence `mutable`.
    // `failures` belongs to the fixture, because the test reads it after the hook is gone.
    Files().BeforeChange = [this, allowed, failing](auto change, const std::string& path) mutable {
      if (allowed-- > 0 || failures == failing) return;
      ++failures;
      // Naming the base class bypasses virtual dispatch, so the fragment reaches the disk without
      // running this hook again.
      if (change == WatchedFiles::Change::Write) Files().DiskFileSystem::Write(path, "frag");
      throw std::runtime_error("No space left");
    };
  }

  // Moves the file there and puts a link to it in its place, as a player who keeps the save on
  // another disk or in a synced folder.
  static void KeepThroughALink(const std::string& path, const std::string& kept) {
    // The file must exist already, and both paths must lie on one file system, since a rename does
    // not copy across two. The rename also frees the name that the link takes.
    std::filesystem::rename(path, kept);
    std::filesystem::create_symlink(kept, path);
  }

  // Stands for a disk that does not recover: the hook lets changes through again only after this
  // many failures.
  static constexpr int kForGood = 1000;
  // Changes stopped since the latest FailDisk. KillAndStart leaves the count alone, so loops can
  // test it after the restart.
  int failures = 0;
};

// Empty files without a key must read as no save yet, or a new player would be told of a lost one.
// AnEmptiedSaveWithoutBackupsStartsANewGameAndSaysSoOnce covers the opposite case, where a key
// shows that there was a save.
TEST_F(SaveStore, AFirstStartMakesEmptyFilesAndARepairedNewPlayerWithoutAWord) {
  for (const char* file : {"user/data", "back/back1", "back/back2", "back/back3"}) {
    EXPECT_EQ(Files().Read(Files().DataFolder() + "/" + file + ".json"), "");
  }
  EXPECT_EQ(Player().Name, "传奇");
  EXPECT_EQ(Player().MagicCopyTikerCount.Data, 300);
  EXPECT_EQ(Player().ExclusivePanelList.size(), 7U);
  EXPECT_EQ(Player().LegacyData.DropLayerList.size(), 3U);
  EXPECT_EQ(Player().DeviceId, AppHelper::GetDeviceIdentifier());
  EXPECT_THAT(Toasts(), IsEmpty());
}

// Made with the lines in docs/save-format.md.
TEST_F(SaveStore, TheCipherIsTheOneThatOpensslSpeaks) {
  // A round trip would still pass if encryption and decryption changed together. The literal
  // catches that, and such a change would make the saves that players already have unreadable.
  const std::string made =
      "e5M2Iz1fSN9hqi/agSfJASjZkWdaQ3DjnNLP3XGMvLW2O7DN2y059WofrWyf635q"
      "X0Sl0bDAy5yXwsxUC3P3IIGCdzIdSLqmdFzTNxnW5UQ=";
  EXPECT_EQ(EncryptionHelper::AesEncrypt(
                R"({"Name":"青云","MagicLevel":{"Data":42},"MagicTowerFloor":{"Data":1}})", kKey),
            made);
  PlantFile(made);
  const auto user = UserData::Load();
  EXPECT_EQ(user->Name, "青云");
  EXPECT_EQ(user->MagicLevel.Data, 42);
}

TEST_F(SaveStore, AnOlderDocumentGainsWhatItLacks) {
  PlantDocument(R"({"MagicLevel":{"Data":1},"MagicTowerFloor":{"Data":1},
      "EquipPanelList":{"3":{},"0":{}},"DeviceId":"mine"})");
  const auto user = UserData::Load();
  EXPECT_EQ(user->EquipPanelList.size(), 7U);
  // The document names panel 3 before panel 0, and that order is kept: a map sorted by key would
  // begin with 0. The panels that were missing are added behind those two.
  EXPECT_EQ(user->EquipPanelList.begin()->first, 3);
  EXPECT_EQ(user->DefendData.CountDict.at(2).Data, 1);
  EXPECT_EQ(user->HeroPhatomData.Count.Data, 1);
  EXPECT_EQ(user->DeviceId, "mine");
  EXPECT_TRUE(user->VersionLog.contains(411));
}

TEST_F(SaveStore, EveryKindOfItemComesBackAsItWas) {
  for (const auto& [type, id] : {std::pair{ItemType::Material, kStone},
                                 {ItemType::SkillBox, kBook},
                                 {ItemType::GiftPack, kPack},
                                 {ItemType::Equip, kRedSword},
                                 {ItemType::GiftPackExclusive, kPack},
                                 {ItemType::Pet, kEgg}}) {
    // 2^53 + 1 is the first whole number that a double cannot hold. A count that passed through a
    // double on its way would come back as 9007199254740992.
    const ItemPtr item = ItemHelper::BuildItem(type, id, 1, (1LL << 53) + 1);
    item->IsLock = true;
    Player().Bags.push_back(std::make_shared<BoxItem>(BoxItem{item, {1}, id}));
  }
  // A card that has eaten others carries their runes and suits and its own levels.
  auto card = std::make_shared<ExclusiveItem>(kCard, 1001, 1001, 5, 1);
  const ExclusiveItem eaten(kCard, 1002, 0, 3, 0);
  card->Devour(eaten);
  card->Up(eaten);
  card->UpNew();
  Player().Bags.push_back(std::make_shared<BoxItem>(BoxItem{card, {1}, kCard}));
  const EquipPtr worn = ItemHelper::BuildEquip(kRedSword, 0, 1, -1);
  worn->HoneList = {{4, 1}, {0, 2}};
  Player().EquipPanelList[5][1] = worn;
  // A third has no short decimal form, so the purse comes back equal only if enough digits are
  // written.
  Player().MagicGold.Data = 1e190 / 3;
  UserData::Save();

  const auto loaded = UserData::Load();
  // Equal texts prove only what ToJson writes. The text of a plain item holds no Name, Type,
  // MaxNum or Gold, so the loop below checks that loading has set them again from its ConfigId.
  EXPECT_EQ(UserData::ToJson(*loaded), UserData::ToJson(Player()));
  EXPECT_EQ(loaded->MagicGold.Data, 1e190 / 3);
  for (std::size_t i = 0; i < Player().Bags.size(); ++i) {
    const Item& before = *Player().Bags[i]->Item;
    const Item& after = *loaded->Bags.at(i)->Item;
    // On a reference to a polymorphic class typeid gives the dynamic type, so equipment that came
    // back as a plain Item would fail here.
    EXPECT_EQ(typeid(after), typeid(before));
    EXPECT_EQ(std::tie(after.Name, after.Type, after.Count, after.MaxNum, after.Gold),
              std::tie(before.Name, before.Type, before.Count, before.MaxNum, before.Gold));
    EXPECT_EQ(after.GetQuality(), before.GetQuality());
  }
  const auto& cardAfter = dynamic_cast<const ExclusiveItem&>(*loaded->Bags.back()->Item);
  EXPECT_EQ(std::tie(cardAfter.RuneConfigIdList, cardAfter.SuitConfigIdList, cardAfter.LevelDict),
            std::tie(card->RuneConfigIdList, card->SuitConfigIdList, card->LevelDict));
  EXPECT_EQ(cardAfter.GetLevel(), 2);
  const Equip& wornAfter = *loaded->EquipPanelList.at(5).at(1);
  EXPECT_EQ(wornAfter.SkillRuneConfig, worn->SkillRuneConfig);
  EXPECT_EQ(wornAfter.GetTotalAttrList(0), worn->GetTotalAttrList(0));
  // Pins the field names, their order and the full digits of the count, so renaming or moving a
  // field shows here.
  EXPECT_THAT(
      UserData::ToJson(*loaded),
      HasSubstr(R"({"Item":{"Count":9007199254740993,"IsLock":true,"IsNew":true,)"
                R"("IsKeep":false,"Seed":-1,"ConfigId":900001},"MagicNubmer":{"Data":1},)"));
}

TEST_F(SaveStore, EveryWriteHasAFreshKeyUnderItsOwnName) {
  UserData::Save();
  const std::string first = Files().Read(MainPath());
  UserData::Save();
  UserData::SaveBack(2);
  // The test changes nothing between the two saves, and the cipher gives the same text for the
  // same input and key. Different bytes therefore point to a new key.
  EXPECT_NE(Files().Read(MainPath()), first);
  // "key" belongs to the main save and "key31" to slot 2, so writing a backup does not replace the
  // key that the main save needs.
  for (const char* name : {"key", "key31"}) {
    EXPECT_THAT(Preferences().Get(name).value_or(""),
                MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{2}"));
  }
  EXPECT_EQ(EncryptionHelper::AesDecrypt(Files().Read(UserData::GetBackPath(2)),
                                         Preferences().Get("key31").value()),
            UserData::ToJson(Player()));
}

// A disk that fails for good from some step on leaves what a process killed at that step leaves,
// also where the save is kept through a link.
TEST_F(SaveStore, AWriteThatFailsAtAnyStepLeavesTheOldGameOrTheNew) {
  const TemporaryFolder elsewhere;
  for (const bool throughALink : {false, true}) {
    SCOPED_TRACE(throughALink ? "through a link" : "in the folder");
    if (throughALink) KeepThroughALink(MainPath(), elsewhere.Path() + "/data.json");
    // After a single failure the later changes get through, including any tidying up. With
    // kForGood nothing does, and the next start must cope with the remains.
    for (const int failing : {1, kForGood}) {
      std::string outcomes;
      // `failures` is 0 or left over before the first round, hence the test for step 0. The loop
      // ends with the first save that meets no failure, so the number of steps in a save need not
      // be known here.
      for (int step = 0; step == 0 || failures > 0; ++step) {
        // KillAndStart has made the disk sound again, so this write succeeds and the outcome of a
        // step does not depend on the step before.
        SaveAs("o");
        FailDisk(step, failing);
        SaveAs("n");
        KillAndStart();
        outcomes += Player().Name;
        EXPECT_THAT(Toasts(), IsEmpty());
        EXPECT_EQ(std::filesystem::is_symlink(MainPath()), throughALink) << step;
      }
      // One letter is added per step, as in "ooonn": early failures keep the old game, later ones
      // the new, and it never turns back. The last "n" is the save without a failure, so "nn+"
      // also asks for a failed step after which the new game already counts.
      EXPECT_THAT(outcomes, MatchesRegex("oo+nn+"));
    }
  }
  EXPECT_TRUE(Logged().Has("saved Error.No space left"));
}

TEST_F(SaveStore, ASaveABackupAndTheirKeysKeptThroughLinksAreWrittenWhereTheLinksLead) {
  BackUpAs(1, "backup");
  SaveAs("main");
  const std::string backup = UserData::GetBackPath(1);
  const std::string keys = Files().DataFolder() + "/prefs.json";
  // The game is down while its save and key files are moved and replaced by links.
  Kill();
  const TemporaryFolder elsewhere;
  const std::string keptSave = elsewhere.Path() + "/data.json";
  const std::string keptBackup = elsewhere.Path() + "/back2.json";
  KeepThroughALink(MainPath(), keptSave);
  KeepThroughALink(keys, elsewhere.Path() + "/prefs.json");
  // A link may lead from its own folder.
  std::filesystem::rename(backup, keptBackup);
  // A relative link is resolved from the folder that holds it, not from the working directory, so
  // the target is worked out from the backup's parent folder.
  std::filesystem::create_symlink(
      std::filesystem::relative(keptBackup, std::filesystem::path(backup).parent_path()), backup);
  StartWithoutWindows();
  EXPECT_EQ(Player().Name, "main");

  // One round would not be enough to show that links last: a write that replaced its link would
  // still load correctly, but the file at the link's end would fall behind.
  for (const std::string name : {"first", "second", "third"}) {
    BackUpAs(1, name + " backup");
    SaveAs(name);
  }
  KillAndStart();
  EXPECT_EQ(Player().Name, "third");
  EXPECT_EQ(UserData::LoadByKey(1)->Name, "third backup");
  for (const auto& link : {MainPath(), backup, keys}) {
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << link;
  }
  std::vector<std::string> keptFiles;
  for (const auto& entry : std::filesystem::directory_iterator(elsewhere.Path())) {
    keptFiles.push_back(entry.path().filename());
  }
  // The exact list also shows that no draft ending in ".new" stays behind in the folder that the
  // links lead to.
  EXPECT_THAT(keptFiles, testing::UnorderedElementsAre("data.json", "back2.json", "prefs.json"));
}

// As a save kept on a disk that is unplugged while the game runs: the save fails, and makes no
// folder in the disk's place nor a file in the link's.
TEST_F(SaveStore, ASaveKeptThroughALinkToAFolderThatIsGoneFailsAndTheLinkStays) {
  SaveAs("main");
  const TemporaryFolder elsewhere;
  const std::string disk = elsewhere.Path() + "/disk";
  std::filesystem::create_directory(disk);
  KeepThroughALink(MainPath(), disk + "/data.json");
  // The folder goes together with the save in it, so the link now dangles.
  std::filesystem::remove_all(disk);
  SaveAs("unsaved");
  EXPECT_TRUE(Logged().Has("saved Error." + MainPath() + ": No such file or directory"));
  EXPECT_TRUE(std::filesystem::is_symlink(MainPath()));
  EXPECT_FALSE(std::filesystem::exists(disk));
  EXPECT_FALSE(Files().Exists(MainPath() + ".new"));
}

// As a synced folder that took the link's place while the game runs: the save fails, told as a
// place that is gone, and makes nothing there nor a folder in the link's place.
TEST_F(SaveStore, ASaveWhoseFolderIsALinkToAFolderMovedAwayIsToldSoAndMakesNothing) {
  SaveAs("main");
  const TemporaryFolder elsewhere;
  const std::string user = Files().DataFolder() + "/user";
  const std::string synced = elsewhere.Path() + "/user";
  std::filesystem::rename(user, synced);
  std::filesystem::create_directory_symlink(synced, user);
  // Shows that a linked folder is no obstacle in itself, so the failure below comes from moving
  // its target away.
  ASSERT_TRUE(Game().SaveNow());
  std::filesystem::rename(synced, elsewhere.Path() + "/moved");

  Player().Name = "unsaved";
  EXPECT_FALSE(Game().SaveNow());
  EXPECT_EQ(LastToast(), "存档失败（它指向的位置不存在）");
  EXPECT_TRUE(std::filesystem::is_symlink(user));
  // symlink_status does not follow links, so this also rules out a dangling link at the old place,
  // which a plain exists would miss.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(synced)));
}

// Others may write in a shared or synced folder. A link put at the name of a draft leads no write
// elsewhere: the file that it points at stays as it was, and the save is written.
TEST_F(SaveStore, ALinkPlantedAtTheNameOfADraftLeadsNoWriteAway) {
  SaveAs("main");
  const TemporaryFolder elsewhere;
  const std::string kept = elsewhere.Path() + "/data.json";
  const std::string keys = Files().DataFolder() + "/prefs.json";
  const std::string victim = elsewhere.Path() + "/victim";
  KeepThroughALink(MainPath(), kept);
  Files().Write(victim, "precious");
  // The draft of a linked save is written beside the real file, not beside the link, while the
  // keys, not linked here, have theirs in the data folder. Both names are taken by links to the
  // victim.
  std::filesystem::create_symlink(victim, kept + ".new");
  std::filesystem::create_symlink(victim, keys + ".new");

  SaveAs("after");
  EXPECT_EQ(Files().Read(victim), "precious");
  for (const auto& path : {MainPath() + ".new", kept + ".new", keys + ".new"}) {
    EXPECT_FALSE(Files().Exists(path)) << path;
  }
  // If the planted link had been moved into place as though it were the draft, prefs.json would
  // now be a link to the victim.
  EXPECT_FALSE(std::filesystem::is_symlink(keys));
  EXPECT_TRUE(std::filesystem::is_symlink(MainPath()));
  KillAndStart();
  EXPECT_EQ(Player().Name, "after");
}

// What is kept aside is the bytes that the game could not open, beside the link where the player
// finds it, and the link stays: the next game is saved where the player keeps it.
TEST_F(SaveStore, ASaveAndABackupThatHoldNoGameThroughLinksAreCopiedAsideAndTheLinksKept) {
  const TemporaryFolder elsewhere;
  const std::string backup = UserData::GetBackPath(0);
  const std::pair<std::string, std::string> linked[] = {
      {MainPath(), elsewhere.Path() + "/data.json"}, {backup, elsewhere.Path() + "/back1.json"}};
  for (const auto& [path, kept] : linked) {
    // The content names its path, so a copy kept beside the wrong file would be noticed.
    Files().Write(path, "damaged " + path);
    KeepThroughALink(path, kept);
  }
  KillAndStart();
  EXPECT_EQ(LastToast(), "存档无法读取，已另存保留并开始新游戏");
  for (const auto& [path, kept] : linked) {
    SCOPED_TRACE(path);
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_FALSE(std::filesystem::is_symlink(path + ".unreadable1"));
    EXPECT_EQ(Files().Read(path + ".unreadable1"), "damaged " + path);
    // The real file is emptied rather than removed, so the link still has a target for the next
    // save.
    EXPECT_EQ(Files().Read(kept), "");
  }

  SaveAs("new");
  BackUpAs(0, "new backup");
  KillAndStart();
  EXPECT_EQ(Player().Name, "new");
  EXPECT_EQ(UserData::LoadByKey(0)->Name, "new backup");
  EXPECT_THAT(Toasts(), IsEmpty());
  for (const auto& [path, kept] : linked) {
    EXPECT_TRUE(std::filesystem::is_symlink(path)) << path;
    EXPECT_NE(Files().Read(kept), "") << kept;
  }
}

// The file at the link's end may refuse to be emptied, as on a disk turned read-only: the copy goes
// again, so that the tries of the saves that follow do not pile up copies.
TEST_F(SaveStore, ADamagedSaveThroughALinkThatCannotBeEmptiedLeavesNoCopiesPilingUp) {
  const TemporaryFolder elsewhere;
  const std::string kept = elsewhere.Path() + "/data.json";
  Files().Write(MainPath(), "damaged");
  KeepThroughALink(MainPath(), kept);
  Kill();
  Files().BeforeChange = [&](auto change, const std::string& path) {
    // Stops just the draft at the link's end. The copy beside the link can still be written, so
    // the failure falls between copying and emptying.
    if (change != WatchedFiles::Change::Write || path != kept + ".new") return;
    throw FileError(std::make_error_code(std::errc::read_only_file_system), path);
  };
  StartWithoutWindows();
  // Each save tries again to set the damaged file aside. Had the earlier copies stayed, the next
  // ones would take higher numbers.
  SaveAs("unsaved");
  SaveAs("unsaved");
  EXPECT_FALSE(Files().Exists(MainPath() + ".unreadable1"));
  EXPECT_EQ(Files().Read(kept), "damaged");

  Files().BeforeChange = nullptr;
  SaveAs("saved");
  // The copy gets number 1, although several tries came before it.
  EXPECT_EQ(Files().Read(MainPath() + ".unreadable1"), "damaged");
  EXPECT_FALSE(Files().Exists(MainPath() + ".unreadable2"));
  KillAndStart();
  EXPECT_EQ(Player().Name, "saved");
}

TEST_F(SaveStore, AFirstSaveCutShortAtAnyStepIsNoSaveLost) {
  for (int step = 0; step == 0 || failures > 0; ++step) {
    Kill();
    // Takes away the save and its keys, so that each step begins again as a first start rather
    // than over the save of the step before.
    std::filesystem::remove_all(Files().DataFolder() + "/user");
    std::filesystem::remove(Files().DataFolder() + "/prefs.json");
    StartWithoutWindows();
    FailDisk(step, kForGood);
    SaveAs("n");
    KillAndStart();
    // Either player is right, depending on the step. Whatever half state the cut leaves between
    // the file and its key must not read as an existing save that was lost, so no toast may
    // appear.
    EXPECT_THAT(Player().Name, MatchesRegex("n|传奇")) << step;
    EXPECT_THAT(Toasts(), IsEmpty()) << step;
  }
}

TEST_F(SaveStore, TwoFailedWritesInARowLoseNothingEither) {
  // Runs through the pairs of failing steps. `firstFailed` starts at 1 to enter the loop, and the
  // outer loop ends after the round in which the save of "b" met no failure.
  for (int first = 0, firstFailed = 1; firstFailed > 0; ++first) {
    for (int second = 0; second == 0 || failures > 0; ++second) {
      Files().BeforeChange = nullptr;
      SaveAs("a");
      FailDisk(first, kForGood);
      SaveAs("b");
      // Must be read before the next FailDisk, which sets the count back to 0.
      firstFailed = failures;
      FailDisk(second, kForGood);
      SaveAs("c");
      KillAndStart();
      // Any of the three games will do, since both later writes may have failed. A new player's
      // name would mean that the second failure destroyed what the first had left.
      ASSERT_THAT(Player().Name, MatchesRegex("[abc]")) << first << ", " << second;
    }
  }
}

TEST_F(SaveStore, TheFirstReadableBackupStandsInAndThePlayerIsTold) {
  BackUpAs(0, "first");
  BackUpAs(1, "second");
  BackUpAs(2, "third");
  SaveAs("main");
  // Without its key the main save cannot be decrypted, though its bytes are sound. This forces the
  // load on to the backups.
  Preferences().Remove("key");
  Files().Write(UserData::GetBackPath(0), "rubbish");
  KillAndStart();
  EXPECT_EQ(Player().Name, "second");
  EXPECT_EQ(LastToast(), "存档无法读取，已载入备份2");
  EXPECT_EQ(Files().Read(UserData::GetBackPath(0) + ".unreadable1"), "rubbish");
}

TEST_F(SaveStore, TheNewestReadableBackupStandsInAndTheLogSaysWhatWasLoaded) {
  // The income is paid up to the moment of each write.
  for (const auto& [slot, name, paidUpTo] :
       {std::tuple{0, "oldest", 100}, {2, "middle", 200}, {1, "newest", 300}}) {
    Player().SecondExpTick = paidUpTo;
    BackUpAs(slot, name);
  }
  SaveAs("main");
  Preferences().Remove("key");
  KillAndStart();
  EXPECT_EQ(Player().Name, "newest");
  EXPECT_EQ(LastToast(), "存档无法读取，已载入备份2");
  EXPECT_TRUE(Logged().Has("读取备份文件:3"));
  EXPECT_TRUE(Logged().Has("loaded backup 2 from " + UserData::GetBackPath(1)));
  EXPECT_TRUE(Logged().Has("kept " + MainPath() + " aside as " + MainPath() + ".unreadable1"));
}

// The count of saves is kept beside the keys; a backup from before it was kept has none.
TEST_F(SaveStore, TheCountOfSavesBesideABackupTellsItsAgeBeforeItsIncome) {
  // The count decides first: "counted late" wins with 199 over 99, although its income is the
  // oldest. Ranking by income alone would choose "uncounted" with 900.
  for (const auto& [slot, name, paidUpTo] :
       {std::tuple{0, "counted late", 100}, {1, "counted early", 300}, {2, "uncounted", 900}}) {
    Player().SecondExpTick = paidUpTo;
    BackUpAs(slot, name);
  }
  // The counts have different lengths on purpose of the comparison: as text "99" would sort after
  // "199", so they must be compared as numbers.
  Preferences().Set(UserData::GetBackCountKey(0), "199");
  Preferences().Set(UserData::GetBackCountKey(1), "99");
  Preferences().Remove(UserData::GetBackCountKey(2));
  SaveAs("main");
  Preferences().Remove("key");
  KillAndStart();
  EXPECT_EQ(Player().Name, "counted late");
}

TEST_F(SaveStore, AnEmptiedSaveWithoutBackupsStartsANewGameAndSaysSoOnce) {
  SaveAs("main");
  // The key stays behind, and it tells this emptied file from one that never held a save.
  Files().Write(MainPath(), "");
  KillAndStart();
  EXPECT_EQ(Player().Name, "传奇");
  EXPECT_EQ(LastToast(), "存档无法读取，已另存保留并开始新游戏");
  EXPECT_TRUE(Logged().Has("a new game begins: no save holds a player that the game can play"));
  // The key is set aside as well. With no key left beside the empty file, the next start finds no
  // save yet and stays silent.
  EXPECT_TRUE(Preferences().Get("key.unreadable1"));

  KillAndStart();
  EXPECT_THAT(Toasts(), IsEmpty());
  EXPECT_TRUE(Logged().Has("a new game begins: there is no save yet"));
}

TEST_F(SaveStore, ADamagedKeyFileLosesNoSave) {
  BackUpAs(0, "backup");
  SaveAs("main");
  Kill();
  const std::string prefs = Files().DataFolder() + "/prefs.json";
  const std::string keys = Files().Read(prefs);
  // Cuts the file off at its last closing brace, as if the write had ended early. The entries
  // before the cut are whole, and the start must recover the keys from them.
  Files().Write(prefs, keys.substr(0, keys.rfind('}')));
  StartWithoutWindows();
  EXPECT_EQ(Player().Name, "main");
  EXPECT_THAT(Toasts(), IsEmpty());
  EXPECT_TRUE(Logged().Has(prefs + " is damaged, kept as " + prefs + ".damaged1"));
  EXPECT_EQ(UserData::LoadByKey(0)->Name, "backup");
}

TEST_F(SaveStore, ADamagedSaveIsKeptAsideWithItsKey) {
  const auto encrypted = [](const std::string& json) {
    return EncryptionHelper::AesEncrypt(json, kKey);
  };
  const std::string sound = encrypted(UserData::ToJson(Player()));
  // A million nested brackets would exhaust the stack of a parser that recurses without a limit.
  // They are tried both left open and properly closed.
  const std::string deep(1'000'000, '[');
  // The first two are cut ciphertexts. 640 base64 characters are 480 bytes, or 30 whole blocks of
  // 16, so that cut shows neither in the encoding nor in the block length; dropping one character
  // breaks the last base64 group. The others decrypt well but hold a document that is malformed,
  // has wrong types or unknown ids, or breaks a rule on values.
  const std::vector damaged{
      sound.substr(0, 640),
      sound.substr(0, sound.size() - 1),
      encrypted("null"),
      encrypted(R"({"Name":5})"),
      encrypted(R"({"Bags":[{}]})"),
      encrypted(R"({"Bags":[{"Item":{"ConfigId":404}}]})"),
      encrypted(R"({"Bags":[{"Item":{"$type":"Dragon"}}]})"),
      encrypted(R"({"EquipPanelSpecial":{"11":{"ConfigId":6,"Data":{"RuneIdList":[1]}}}})"),
      encrypted(R"({"PetList":[{"Role":9}]})"),
      encrypted(R"({"MagicLevel":{"Data":1},"CardData":{"404":{"Data":1}}})"),
      encrypted(R"({"MagicLevel":{"Data":-1}})"),
      encrypted(R"({"MagicLevel":{"Data":1},"MagicTowerFloor":{"Data":-100}})"),
      encrypted(R"({"MagicLevel":{"Data":1},"MagicTowerFloor":{"Data":0}})"),
      encrypted(
          R"({"MagicLevel":{"Data":1},"MagicTowerFloor":{"Data":1},"MagicGold":{"Data":NaN}})"),
      encrypted(
          R"({"MagicLevel":{"Data":1},"MagicTowerFloor":{"Data":1},"MagicExp":{"Data":-Infinity}})"),
      encrypted(R"({"MagicLevel":{"Data":1},"MagicTowerFloor":{"Data":1},"SkillPanelIndex":7})"),
      encrypted(R"({"Bags":)" + deep + "}"),
      encrypted(R"({"Bags":)" + deep + std::string(deep.size(), ']') + "}")};

  for (int number = 1; const std::string& content : damaged) {
    SCOPED_TRACE(number);
    PlantFile(content);
    KillAndStart();
    EXPECT_EQ(LastToast(), "存档无法读取，已另存保留并开始新游戏");
    // Saves the new game before looking, so the checks also show that this write leaves the kept
    // copy alone.
    UserData::Save();
    // Copies from earlier rounds stay in place, so the third content must end up under
    // ".unreadable3", with its key under the same suffix.
    const std::string suffix = ".unreadable" + std::to_string(number++);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts on a mismatch, and the
    // longest run to millions of characters.
    EXPECT_TRUE(Files().Read(MainPath() + suffix) == content);
    EXPECT_EQ(Preferences().Get("key" + suffix), kKey);
  }
}

// A pill run that runs out of time overdraws its seconds, a legacy run may kill past its last
// ticket, and a long game's purse passes any bound set for it.
TEST_F(SaveStore, WhatTheRulesReachIsPlayedAsItWasSaved) {
  // These mark the other side of the line drawn in ADamagedSaveIsKeptAsideWithItsKey: odd values
  // that must not be taken for damage. Each round loads what the round before saved, so the states
  // add up, and the last player still has the pill debt and the vast purse.
  const std::vector<std::pair<const char*, void (*)(User&)>> reached{
      {"pill debt", [](User& user) { user.PillTime.Time.Data = -0.025; }},
      {"deepest pill debt", [](User& user) { user.PillTime.Time.Data = -60; }},
      {"overdrawn legacy tickets", [](User& user) { user.LegacyTikerCount.Data = -2; }},
      {"vast purse", [](User& user) { user.MagicGold.Data = 1e306; }},
      {"vast store of experience", [](User& user) { user.MagicExp.Data = 1.5e301; }}};
  for (const auto& [what, reach] : reached) {
    SCOPED_TRACE(what);
    reach(Player());
    SaveAs(what);
    const std::string saved = UserData::ToJson(Player());
    KillAndStart();
    EXPECT_EQ(Player().Name, what);
    EXPECT_THAT(Toasts(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(MainPath() + ".unreadable1"));
    // The version log is taken from the saved text, so an entry that the start adds does not count
    // as a difference.
    Player().VersionLog = UserData::FromJson(saved)->VersionLog;
    EXPECT_TRUE(UserData::ToJson(Player()) == saved);
  }
}

// Earlier releases wrote a purse that had grown past the largest number as Infinity.
TEST_F(SaveStore, APurseSavedAsInfinityLoadsAsTheLargestNumber) {
  // Positive infinity is the exception among the non-finite numbers: NaN and -Infinity in a
  // document make the whole save count as damaged.
  PlantDocument(R"({"Name":"rich","MagicLevel":{"Data":1},"MagicTowerFloor":{"Data":1},)"
                R"("MagicGold":{"Data":Infinity}})");
  KillAndStart();
  EXPECT_EQ(Player().Name, "rich");
  EXPECT_EQ(Player().MagicGold.Data, std::numeric_limits<double>::max());
  EXPECT_THAT(Toasts(), IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(MainPath() + ".unreadable1"));
}

TEST_F(SaveStore, AFloorPastTheTopOfTheTowerIsBroughtDownToIt) {
  const std::int64_t top = ConfigHelper::Max_Floor;
  // A floor above the top is corrected and logged, and the save goes on. A floor of 0 or below
  // counts as damage instead.
  Player().MagicTowerFloor.Data = top + 5;
  SaveAs("climber");
  KillAndStart();
  EXPECT_EQ(Player().Name, "climber");
  EXPECT_EQ(Player().MagicTowerFloor.Data, top);
  EXPECT_THAT(Toasts(), IsEmpty());
  EXPECT_TRUE(Logged().Has(
      fmt::format("the tower has no floor {}: the player stands on floor {}", top + 5, top)));
}

TEST_F(SaveStore, AMapPastTheLastIsBroughtBackToIt) {
  const int last = MapConfigCategory::Instance().GetMaxMapId();
  // One past the last map is enough to need the correction, which must bring the player to the
  // last map and not to the first.
  Player().MapId = last + 1;
  SaveAs("cleared");
  KillAndStart();
  EXPECT_EQ(Player().Name, "cleared");
  EXPECT_EQ(Player().MapId, last);
  EXPECT_TRUE(
      Logged().Has(fmt::format("there is no map {}: the player stands on map {}", last + 1, last)));
}

TEST_F(SaveStore, AFlippedBitAnywhereIsNoticed) {
  const std::string sound =
      EncryptionHelper::FromBase64(EncryptionHelper::AesEncrypt(UserData::ToJson(Player()), kKey));
  constexpr std::size_t kBlock = 16;
  // Flips the lowest bit of the first byte in each 16-byte block, one block per round.
  for (std::size_t at = 0; at < sound.size(); at += kBlock) {
    std::string flipped = sound;
    // The flip is made in the raw bytes and encoded again afterwards, so the text stays valid
    // base64 and decoding cannot be what notices it.
    flipped[at] ^= 1;
    const std::string json =
        EncryptionHelper::AesDecrypt(EncryptionHelper::ToBase64(flipped), kKey);
    // Damaged text makes FromJson return null rather than throw. `at` is the byte offset of the
    // flipped bit.
    ASSERT_EQ(UserData::FromJson(json), nullptr) << at;
  }
}

TEST_F(SaveStore, ADamagedSaveThatCannotBeMovedIsNotOverwritten) {
  PlantFile("rubbish");
  Kill();
  Files().BeforeChange = [](auto /*change*/, const std::string& path) {
    // Refuses the name under which the damaged save would be kept. The rubbish then exists in one
    // place, and a save over it would destroy it.
    if (path.ends_with(".unreadable1")) throw std::runtime_error("Not allowed");
  };
  StartWithoutWindows();
  UserData::Save();
  EXPECT_EQ(Files().Read(MainPath()), "rubbish");

  Files().BeforeChange = nullptr;
  // With the disk sound again, the next save first sets the rubbish aside and then takes its
  // place, without a restart.
  SaveAs("new");
  EXPECT_EQ(Files().Read(MainPath() + ".unreadable1"), "rubbish");
  EXPECT_EQ(UserData::Load()->Name, "new");
}

// A late upload may bring a purse near the largest number, and play adds to it from there.
using VastPurse = PlayTest;

TEST_F(VastPurse, APursePlayedPastTheLargestNumberStaysThereAndLoadsAsItWasSaved) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  Player().Name = "rich";
  Player().MagicGold.Data = 1.7e308;
  // The largest double is about 1.797e308, so one gain of 1e307 on top of 1.7e308 already passes
  // it. The further gains start at the limit and must neither reach infinity nor wrap.
  for (int gain = 0; gain < 20; ++gain) GiveGold(1e307);
  EXPECT_EQ(Player().MagicGold.Data, kLargest);
  Restart();
  EXPECT_EQ(Player().Name, "rich");
  EXPECT_EQ(Player().MagicGold.Data, kLargest);
  EXPECT_THAT(Toasts(), IsEmpty());
}

// A time of the game's clock lies between 1970 and the end of the calendar; any other in a save was
// made by no clock.
using SavedTimes = PlayTest;

TEST_F(SavedTimes, AClockTimePastTheCalendarIsTakenAsAbsentAndTheGameStartsAtTheWallClock) {
  for (const std::int64_t saved : {std::int64_t{9'000'000'000'000'000}, INT64_MAX}) {
    SCOPED_TRACE(saved);
    // A single life is left, so that the renewal checked below can be seen.
    Player().InfiniteData.GetCurrentRecord()->Count.Data = 1;
    Player().GameClockTime = saved;
    Player().InfiniteData.Ticket = saved;
    UserData::Save();
    Kill();
    Start();
    const auto wall = std::chrono::floor<std::chrono::seconds>(Clock().Now());
    // Had the saved time counted, the game's clock would stand beyond the calendar instead of at
    // the wall clock.
    EXPECT_EQ(TimeHelper::ClientNowSeconds(), wall.time_since_epoch().count());
    EXPECT_EQ(TimeHelper::LocalNow().Year, 2025);
    // The infinite mode's lives were last renewed at no time, so the day gives them back.
    EXPECT_GT(Player().InfiniteData.GetCurrentRecord()->Count.Data, 1);
    for (const char* time : {"GameClockTime", "InfiniteData.Ticket"}) {
      EXPECT_TRUE(Logged().Has(
          fmt::format("{} {} lies outside the calendar: taken as absent", time, saved)));
    }
  }
}

// A pet's journey and the cycle of the worlds each began at a time of the game's clock too.
TEST_F(SavedTimes, APetsJourneyAndTheWorldsCycleBegunOffTheCalendarAreTakenAsAbsent) {
  // Covers both ends of the integer range and the last second before 1970, the nearest value below
  // the allowed span.
  for (const std::int64_t saved : {INT64_MIN, std::int64_t{-1}, INT64_MAX}) {
    SCOPED_TRACE(saved);
    const PetPtr pet = Pet::Roll(5);
    pet->RunMapId = 1000;
    pet->RunTime = saved;
    Player().PetList = {pet};
    Player().WorldData.Ticket = saved;
    UserData::Save();
    Kill();
    Start();
    // Zero stands for an absent time.
    EXPECT_EQ(Player().PetList.at(0)->RunTime, 0);
    // The worlds' next look begins a cycle of ten days from now.
    Player().WorldData.Check();
    EXPECT_EQ(Player().WorldData.CycleStart(), TimeHelper::ClientNowSeconds());
    for (const char* time : {"PetList.RunTime", "WorldData.Ticket"}) {
      EXPECT_TRUE(Logged().Has(
          fmt::format("{} {} lies outside the calendar: taken as absent", time, saved)));
    }
  }
}

}  // namespace
}  // namespace idle
