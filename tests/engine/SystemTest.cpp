/*
 * Checks the file layer, the JSON preferences kept on it and the crash log by working on real
 * files in the fixture's data folder. Most tests change something through Files() or
 * Preferences(), make a step fail or a folder vanish, then look at both the error and what is left
 * on the disk. Files().BeforeChange is called ahead of a write or a rename and can throw in its
 * place. A second JsonPreferences made on the same Files() shows what was really stored, apart
 * from what the first one remembers. Errors are checked for their path as well as their code,
 * since the path tells which link or folder is at fault.
 */
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>

#include "engine/system/CrashReporter.h"
#include "engine/system/JsonPreferences.h"
#include "support/GameTest.h"
#include "support/LeaseHolder.h"

namespace idle {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class System : public EngineTest {
 protected:
  const std::string folder_ = Files().DataFolder();
  // Built from folder_, so it must stay declared below it: members are initialised in the order of
  // their declaration.
  const std::string prefs_ = folder_ + "/prefs.json";
};

TEST_F(System, TheDiskMakesFoldersAndKeepsEveryByte) {
  DiskFileSystem disk(folder_, "");
  // 100,002 bytes: zeros that would end a C string, then a line end that a text mode might change.
  const std::string bytes = std::string(100'000, '\0').append("\r\n");
  disk.Write(folder_ + "/a/b/new", bytes);
  // The target exists before the rename, so the rename has to replace it rather than refuse.
  disk.Write(folder_ + "/a/b/file", "old");
  disk.Rename(folder_ + "/a/b/new", folder_ + "/a/b/file");
  EXPECT_EQ(disk.Read(folder_ + "/a/b/file"), bytes);

  // The rename has already taken this name away, so removing a file that is not there must pass
  // quietly, while reading it throws.
  disk.Remove(folder_ + "/a/b/new");
  EXPECT_THROW(disk.Read(folder_ + "/a/b/new"), std::system_error);
  // On Linux this device opens normally and fails every write for lack of space, so the error has
  // to be noticed at the write, not at the opening.
  EXPECT_THROW(disk.Write("/dev/full", "x"), std::system_error);
}

// As a file server that has lent the file to another machine. The read never waits, so that a
// wait is left to whoever can still hear a quit meanwhile.
TEST_F(System, AFileUnderALeaseIsRefusedAtOnceAndReadOnceItsHolderGivesItUp) {
  const std::string lent = folder_ + "/lent";
  Files().Write(lent, "the game");
  constexpr std::chrono::milliseconds kKeptOnceAsked{200};
  LeaseHolder holder(lent, kKeptOnceAsked);
  // Whether a lease is granted depends on the system and the file system under the folder, so a
  // refusal skips the test instead of failing it.
  if (!holder.Refusal().empty()) {
    GTEST_SKIP() << "the system grants no lease on " << lent << ": " << holder.Refusal();
  }
  // Taken before both calls, so that IsHeld and the refused Read must together end within the 200
  // ms for which the holder keeps its lease. A call that waited for the lease would overrun that.
  const auto asked = std::chrono::steady_clock::now();
  EXPECT_TRUE(Files().IsHeld(lent));
  try {
    Files().Read(lent);
    ADD_FAILURE() << "a file under a lease was read";
  } catch (const FileError& refusal) {
    EXPECT_EQ(refusal.code(), std::errc::resource_unavailable_try_again);
    EXPECT_EQ(refusal.Path(), lent);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - asked, kKeptOnceAsked);

  // Without this wait the two checks below would race with the holder.
  EXPECT_TRUE(holder.AwaitGivenUp());
  EXPECT_FALSE(Files().IsHeld(lent));
  EXPECT_EQ(Files().Read(lent), "the game");
}

TEST_F(System, PreferencesOutliveTheRunAndOnlyTheirOwnerReadsThem) {
  // Quotes, a line break and a character outside ASCII: each must come back from the JSON
  // unchanged.
  Preferences().Set("key", "\"引\"\n");
  Preferences().Set("gone", "1");
  Preferences().Remove("gone");
  Restart();
  EXPECT_EQ(Preferences().Get("key"), "\"引\"\n");
  EXPECT_EQ(Preferences().Get("gone"), std::nullopt);
  // Compared for equality, so a single permission bit for the group or for others fails the test.
  EXPECT_EQ(fs::status(prefs_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// A full disk takes part of what is written.
TEST_F(System, APreferenceThatCannotBeStoredChangesNothingAndLeavesNoDraft) {
  Preferences().Set("key", "old");
  // A failed write leaves half a draft and a failed rename a whole one; both must be cleared away.
  for (const auto failing : {WatchedFiles::Change::Write, WatchedFiles::Change::Rename}) {
    Files().BeforeChange = [&, failing](auto change, const std::string& path) {
      if (change != failing) return;
      // The qualified call goes straight to the base class, so the four characters reach the disk
      // without passing through this hook again.
      if (change == WatchedFiles::Change::Write) Files().DiskFileSystem::Write(path, "{\"ke");
      throw std::runtime_error("disk full");
    };
    EXPECT_THROW(Preferences().Set("key", "new"), std::runtime_error);
    EXPECT_EQ(Preferences().Get("key"), "old");
    EXPECT_EQ(JsonPreferences(Files()).Get("key"), "old");
    EXPECT_FALSE(Files().Exists(prefs_ + ".new"));
  }

  // The new file took the old one's place, and only the sync of its folder failed.
  Files().BeforeChange = [](auto change, const std::string& path) {
    if (change != WatchedFiles::Change::Rename) return;
    // The hook does the rename itself before it throws, so the caller sees a failure although the
    // new text is already in place.
    fs::rename(path + ".new", path);
    throw std::runtime_error("input/output error");
  };
  EXPECT_THROW(Preferences().Set("key", "renamed"), std::runtime_error);
  // Memory has to follow the file here, even though Set threw: going back to "old" would leave the
  // store at odds with the disk.
  EXPECT_EQ(Preferences().Get("key"), "renamed");
  EXPECT_EQ(JsonPreferences(Files()).Get("key"), "renamed");
}

// As a disk that is unplugged for a while: what the store knew stays with it, where the file read
// again meanwhile would have held nothing, and the next change writes it all back.
TEST_F(System, PreferencesWhoseFolderIsAwayForAWhileForgetNothing) {
  Preferences().Change({{"key", "main"}, {"key11", "first backup"}});
  const std::string away = folder_ + ".away";
  fs::rename(folder_, away);
  EXPECT_THROW(Preferences().Set("saveCount", "1"), FileError);
  EXPECT_EQ(Preferences().Get("key11"), "first backup");
  EXPECT_FALSE(fs::exists(folder_));

  fs::rename(away, folder_);
  Preferences().Set("saveCount", "2");
  JsonPreferences reread(Files());
  EXPECT_EQ(reread.Get("key"), "main");
  EXPECT_EQ(reread.Get("key11"), "first backup");
  EXPECT_EQ(reread.Get("saveCount"), "2");
}

// As when the player keeps them on another disk or in a synced folder.
TEST_F(System, PreferencesKeptThroughALinkAreStoredWhereItLeadsAndTheLinkStays) {
  const TemporaryFolder elsewhere;
  const std::string kept = elsewhere.Path() + "/prefs.json";
  const std::string chained = folder_ + "/keys.json";
  const std::pair<const char*, std::function<void()>> links[] = {
      {"from the root", [&] { fs::create_symlink(kept, prefs_); }},
      {"from its own folder", [&] { fs::create_symlink(fs::relative(kept, folder_), prefs_); }},
      {"to a link", [&] {
         // Made before its target exists, which a symbolic link allows. The way is then prefs.json
         // to keys.json to the file elsewhere, the first step being relative to the link's own
         // folder.
         fs::create_symlink("keys.json", prefs_);
         fs::create_symlink(kept, chained);
       }}};
  for (const auto& [how, link] : links) {
    SCOPED_TRACE(how);
    Files().Write(kept, R"({"key": "old"})");
    link();
    // Each value is set by a new store, so the link is followed afresh three times. A rename onto
    // the link itself would turn it into a plain file and leave the old text where it led.
    for (const char* value : {"1", "2", "3"}) JsonPreferences(Files()).Set("key", value);
    EXPECT_TRUE(fs::is_symlink(prefs_));
    EXPECT_EQ(JsonPreferences(Files()).Get("key"), "3");
    EXPECT_THAT(Files().Read(kept), HasSubstr(R"("key": "3")"));
    EXPECT_FALSE(Files().Exists(kept + ".new"));
    EXPECT_FALSE(Files().Exists(prefs_ + ".new"));
    // Removes the links and not what they lead to, so that the next case can make its own. Where
    // there was no chained link, fs::remove just returns false.
    for (const auto& path : {prefs_, chained}) fs::remove(path);
  }
}

// As on a disk that is not plugged in: writing there would make its folder on the disk beneath.
TEST_F(System, PreferencesKeptThroughALinkToAFolderThatIsGoneAreNotStoredAndTheLinkStays) {
  const TemporaryFolder elsewhere;
  const std::string disk = elsewhere.Path() + "/disk";
  Files().Write(disk + "/prefs.json", R"({"key": "old"})");
  fs::create_symlink(disk + "/prefs.json", prefs_);
  // This one store lives through the loss of the folder, so its Set is tried with the old text
  // already read.
  JsonPreferences preferences(Files());
  EXPECT_EQ(preferences.Get("key"), "old");
  fs::remove_all(disk);
  EXPECT_THROW(
      {
        try {
          preferences.Set("key", "new");
        } catch (const FileError& failure) {
          EXPECT_EQ(failure.code(), std::errc::no_such_file_or_directory);
          EXPECT_EQ(failure.Path(), prefs_);
          // Thrown on so that EXPECT_THROW still sees it; swallowed here, it would count as
          // nothing thrown.
          throw;
        }
      },
      FileError);
  EXPECT_TRUE(fs::is_symlink(prefs_));
  EXPECT_FALSE(fs::exists(disk));
  EXPECT_FALSE(Files().Exists(prefs_ + ".new"));
}

// A folder on a disk that is not plugged in, a synced folder moved away, a file where a folder was:
// each place is found, or refused naming what is at fault, before anything is written.
TEST_F(System, ThePlaceOfAFileIsFoundThroughItsLinksOrRefusedNamingTheFault) {
  const std::string at = folder_ + "/";
  Files().Write(at + "kept/save", "game");
  Files().Write(at + "a file", "note");
  Files().Write(at + "mount/save", "game");
  fs::create_directory(at + "here");
  fs::create_symlink("kept/save", at + "relative");
  fs::create_symlink(at + "relative", at + "chain");
  fs::create_symlink(at + "kept/gone", at + "to a gone file");
  fs::create_symlink(at + "unplugged/save", at + "to a gone folder");
  fs::create_symlink("loop", at + "loop");
  fs::create_directory_symlink(at + "unplugged", at + "folder link");
  fs::create_directory_symlink(at + "kept", at + "good folder link");
  fs::create_symlink(at + "mount/save", at + "to a mount's root");
  // The file was written only to make its folder. With it gone, the folder stands empty and the
  // link into it leads to nothing.
  fs::remove(at + "mount/save");
  fs::create_symlink(at + "here", at + "to a folder");
  fs::create_symlink("/dev/null", at + "to a device");

  const struct {
    std::string path;
    std::string file;
    // True only if the last part of the path is itself a link: "good folder link/save" passes
    // through a linked folder and still gives false.
    bool throughLink;
    // Where a write makes the missing folders.
    std::string folderThere;
  } found[] = {
      {at + "here/save", at + "here/save", false, at + "here"},
      {at + "new/deeper/save", at + "new/deeper/save", false, folder_},
      {at + "relative", at + "kept/save", true, at + "kept"},
      {at + "chain", at + "kept/save", true, at + "kept"},
      {at + "good folder link/save", at + "good folder link/save", false, at + "good folder link"}};
  for (const auto& [path, file, throughLink, folderThere] : found) {
    SCOPED_TRACE(path);
    const FilePlace place = Files().PlaceOf(path);
    // Put in normal form first, so that what counts is where the path leads and not how it is
    // spelled.
    EXPECT_EQ(fs::path(place.file).lexically_normal(), fs::path(file));
    EXPECT_EQ(place.draft, place.file + ".new");
    EXPECT_EQ(fs::path(place.folder), fs::path(place.file).parent_path());
    EXPECT_EQ(fs::path(place.folderThere).lexically_normal(), fs::path(folderThere));
    EXPECT_EQ(place.throughLink, throughLink);
  }

  const struct {
    std::string path;
    std::errc code;
    // The first part of the way that fails, not the whole path: "folder link/deeper/save" is
    // refused in the name of "folder link".
    std::string named;
  } refused[] = {
      {at + "to a gone file", std::errc::no_such_file_or_directory, at + "to a gone file"},
      {at + "to a gone folder", std::errc::no_such_file_or_directory, at + "to a gone folder"},
      {at + "to a mount's root", std::errc::no_such_file_or_directory, at + "to a mount's root"},
      {at + "loop", std::errc::too_many_symbolic_link_levels, at + "loop"},
      {at + "folder link/save", std::errc::no_such_file_or_directory, at + "folder link"},
      {at + "folder link/deeper/save", std::errc::no_such_file_or_directory, at + "folder link"},
      {at + "a file/save", std::errc::not_a_directory, at + "a file"},
      {at + "to a folder", std::errc::is_a_directory, at + "to a folder"},
      // As a disk that is taken away from under the data folder, whose mount point is left empty.
      {at + "gone/user/save", std::errc::no_such_file_or_directory, at + "gone"}};
  // Its data folder does not exist, which the last row needs. Under a data folder that is there,
  // missing folders are no fault, as "new/deeper/save" shows above; here the data folder itself is
  // missing and is the one named.
  const DiskFileSystem keepingGone(at + "gone", "");
  for (const auto& [path, code, named] : refused) {
    SCOPED_TRACE(path);
    try {
      keepingGone.PlaceOf(path);
      ADD_FAILURE() << "found a place";
    } catch (const FileError& failure) {
      EXPECT_EQ(failure.code(), code);
      EXPECT_EQ(failure.Path(), named);
    }
  }
  // Stands apart from the table because its code is no std::errc.
  try {
    Files().PlaceOf(at + "to a device");
    ADD_FAILURE() << "found a place at a device";
  } catch (const FileError& failure) {
    EXPECT_EQ(failure.code(), NotARegularFile());
    EXPECT_EQ(failure.Path(), at + "to a device");
  }
  // Finding or refusing a place must not make the data folder either.
  EXPECT_FALSE(fs::exists(at + "gone"));
}

// Another program, or another player of a shared folder, may put a link where the game writes its
// draft: the draft is made anew, and what the link leads to is left as it was.
TEST_F(System, ADraftIsWrittenAnewWhateverStandsAtItsName) {
  const std::string save = folder_ + "/save";
  const std::string victim = folder_ + "/victim";
  Files().Write(save, "old");
  Files().Write(victim, "precious");
  // Found once, before anything is planted, so that each write meets a draft name that changed
  // after the lookup.
  const FilePlace place = Files().PlaceOf(save);
  // Writing through the first link would spoil the victim, and through the second would create
  // "nothing". The leftover file and the empty folder must simply give way.
  for (const auto& plant : std::vector<std::function<void()>>{
           [&] { fs::create_symlink(victim, place.draft); },
           [&] { fs::create_symlink(folder_ + "/nothing", place.draft); },
           [&] { Files().Write(place.draft, "what a killed write left"); },
           [&] { fs::create_directory(place.draft); }}) {
    plant();
    Files().WriteDraft(place, "new");
    EXPECT_FALSE(fs::is_symlink(place.draft));
    EXPECT_EQ(Files().Read(place.draft), "new");
    EXPECT_EQ(Files().Read(victim), "precious");
    EXPECT_FALSE(fs::exists(folder_ + "/nothing"));
    // Frees the name, as the next link or folder could not be made over an existing file.
    Files().Remove(place.draft);
  }

  // Another player's folder, say: it is named as in the way, and kept whole.
  Files().Write(place.draft + "/notes", "mine");
  try {
    Files().WriteDraft(place, "new");
    ADD_FAILURE() << "wrote a draft in the place of a folder";
  } catch (const FileError& failure) {
    // The empty folder in the loop gave way; one with something in it must not.
    EXPECT_EQ(failure.code(), std::errc::file_exists);
    EXPECT_EQ(failure.Path(), place.draft);
  }
  EXPECT_EQ(Files().Read(place.draft + "/notes"), "mine");
}

// The place was found while the folders on its way were there; they went before the write, as a
// disk that is taken away: the write makes none of them again, and says where the way ends.
TEST_F(System, AFolderGoneBetweenThePlaceAndTheWriteIsToldAsGoneAndNotMade) {
  const TemporaryFolder elsewhere;
  const std::string synced = elsewhere.Path() + "/synced";
  const std::string link = folder_ + "/user";
  fs::create_directory(synced);
  fs::create_directory_symlink(synced, link);
  const FilePlace behindTheLink = Files().PlaceOf(link + "/new/save");
  // fs::remove takes only an empty folder, so this would also throw if PlaceOf had already made
  // "new" inside it.
  fs::remove(synced);

  const std::string kept = elsewhere.Path() + "/data";
  fs::create_directory(kept);
  DiskFileSystem disk(kept, "");
  const FilePlace inTheDataFolder = disk.PlaceOf(kept + "/user/save");
  fs::remove(kept);

  // In the first case the link is still there and leads nowhere, so the link is named; in the
  // second it is the data folder itself.
  for (const auto& [place, named] :
       {std::pair{behindTheLink, link}, std::pair{inTheDataFolder, kept}}) {
    SCOPED_TRACE(named);
    try {
      disk.WriteDraft(place, "new");
      ADD_FAILURE() << "wrote a draft";
    } catch (const FileError& failure) {
      EXPECT_EQ(failure.code(), std::errc::no_such_file_or_directory);
      EXPECT_EQ(failure.Path(), named);
    }
  }
  EXPECT_FALSE(fs::exists(synced));
  EXPECT_FALSE(fs::exists(kept));
  // The same holds for a plain Write, which does make missing folders as long as the data folder
  // is there.
  EXPECT_THROW(disk.Write(kept + "/user/save", ""), FileError);
  EXPECT_FALSE(fs::exists(kept));
}

TEST_F(System, TextsChangedTogetherAreStoredTogetherOrNotAtAll) {
  Preferences().Set("key", "old");
  Preferences().Set("key.next", "next");
  // One text replaced, one removed by nullopt and one added, so a change stored in part would show
  // in any of the three.
  const IPreferences::Changes changes{{"key", "new"}, {"key.next", std::nullopt}, {"count", "9"}};
  // Only the rename fails, so the draft may already be written in full and still none of it may
  // show.
  Files().BeforeChange = [&](auto change, const std::string&) {
    if (change == WatchedFiles::Change::Rename) throw std::runtime_error("disk full");
  };
  EXPECT_THROW(Preferences().Change(changes), std::runtime_error);
  JsonPreferences unchanged(Files());
  EXPECT_EQ(unchanged.Get("key"), "old");
  EXPECT_EQ(unchanged.Get("key.next"), "next");
  EXPECT_EQ(unchanged.Get("count"), std::nullopt);

  Files().BeforeChange = nullptr;
  Preferences().Change(changes);
  JsonPreferences changed(Files());
  EXPECT_EQ(changed.Get("key"), "new");
  EXPECT_EQ(changed.Get("key.next"), std::nullopt);
  EXPECT_EQ(changed.Get("count"), "9");
}

TEST_F(System, DamagedPreferencesAreKeptAsideAndNoneWritesOverAnEarlierOne) {
  Files().Write(prefs_, R"({"key": "0123)");
  Preferences().Set("key", "new");
  EXPECT_EQ(JsonPreferences(Files()).Get("key"), "new");

  // Sound JSON, but not an object of texts, so it counts as damaged too. The Get below is enough
  // to have it set aside, and as the first number is taken it becomes the second.
  Files().Write(prefs_, "[]");
  EXPECT_EQ(JsonPreferences(Files()).Get("key"), std::nullopt);
  EXPECT_EQ(Files().Read(prefs_ + ".damaged1"), R"({"key": "0123)");
  EXPECT_EQ(Files().Read(prefs_ + ".damaged2"), "[]");
}

TEST_F(System, ADamagedKeyFileStillGivesTheKeysThatItHoldsAndStaysAside) {
  const std::string sound = R"({
  "key": "0123abcd-4567-48",
  "key11": "\"引\""
})";
  const std::optional<std::string> quoted = "\"引\"";
  // Without its last character the file lacks only the closing brace, and both texts survive.
  // Without its last five it breaks off inside the value of key11, so only key does. The third has
  // a control character in place of the first space of the indent, which costs no text.
  for (const auto& [damaged, key11] : {std::pair{sound.substr(0, sound.size() - 1), quoted},
                                       {sound.substr(0, sound.size() - 5), std::nullopt},
                                       {std::string(sound).replace(2, 1, "\x01"), quoted}}) {
    SCOPED_TRACE(damaged);
    Files().Write(prefs_, damaged);
    JsonPreferences(Files(), Logged()).Set("other", "1");
    JsonPreferences replaced(Files(), Logged());
    EXPECT_EQ(replaced.Get("key"), "0123abcd-4567-48");
    EXPECT_EQ(replaced.Get("key11"), key11);
    EXPECT_EQ(replaced.Get("other"), "1");
    EXPECT_EQ(Files().Read(prefs_ + ".damaged1"), damaged);
    // Frees the number, or the next damaged file would be kept as .damaged2.
    fs::remove(prefs_ + ".damaged1");
  }
  // The count is of the texts saved: two in the first and third cases.
  EXPECT_TRUE(Logged().Has(prefs_ + " is damaged, kept as " + prefs_ + ".damaged1; 2 texts"));
}

TEST_F(System, AKeyFileThatCannotBeReadIsNeitherEmptyNorDamaged) {
  // A folder in the file's place makes the read fail for every user, where permission bits would
  // not stop root.
  fs::create_directory(prefs_);
  JsonPreferences preferences(Files(), Logged());
  EXPECT_THROW(
      {
        try {
          preferences.Get("key");
        } catch (const UnreadableStore& failure) {
          EXPECT_STREQ(failure.what(), ("cannot read " + prefs_ + ": Is a directory").c_str());
          throw;
        }
      },
      UnreadableStore);
  // A store that could not be read must not be written either, or its unknown contents would be
  // replaced by this one key.
  EXPECT_THROW(preferences.Set("key", "new"), UnreadableStore);
  EXPECT_TRUE(fs::is_directory(prefs_));
  EXPECT_FALSE(Files().Exists(prefs_ + ".damaged1"));
}

TEST_F(System, ACrashIsReportedWithAStackTraceAndStillEndsTheProgram) {
  // With noexcept, an exception that leaves how() ends in std::terminate; otherwise the test
  // framework would catch it first.
  const auto crash = [this](void (*how)()) noexcept {
    CrashReporter::Start("00c0ffee00", folder_, Logged());
    how();
  };
  // EXPECT_EXIT runs the crash in a child process, so the handlers do not stay in this one, while
  // the log does stay on the disk.
  EXPECT_EXIT(crash([] { throw std::runtime_error("no such row"); }),
              testing::KilledBySignal(SIGABRT), "");
  EXPECT_EXIT(crash([] { std::raise(SIGILL); }), testing::KilledBySignal(SIGILL), "");

  // Holds the reports of both children, so the second must not have written over the first.
  const auto reports = Files().Read(folder_ + "/crash.log");
  EXPECT_THAT(reports, HasSubstr("Crash of 00c0ffee00"));
  EXPECT_THAT(reports, HasSubstr("uncaught exception: no such row\n 0# "));
  EXPECT_THAT(reports, HasSubstr("Illegal instruction\n 0# "));

  // As a data folder whose disk was taken away in play.
  const std::string gone = folder_ + "/unplugged/idle-tower";
  // With nowhere to write the report, the program must still die of its own signal and must not
  // make the missing folder.
  EXPECT_EXIT(
      {
        CrashReporter::Start("00c0ffee00", gone, Logged());
        std::raise(SIGILL);
      },
      testing::KilledBySignal(SIGILL), "");
  EXPECT_FALSE(fs::exists(folder_ + "/unplugged"));
}

}  // namespace
}  // namespace idle
