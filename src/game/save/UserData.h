#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace idle {

class User;

// The save store: the player as encrypted JSON, in a main file and three backups, each with its key
// in the preferences. See docs/save-format.md.
namespace UserData {

inline constexpr int kBackupCount = 3;

// How a write ended. False when it failed; then the reason is what the system said, empty when the
// failure was none of the disk's.
struct SaveResult {
  bool written = true;
  std::error_code reason;

  explicit operator bool() const { return written; }
};

// Write the running game's player. A failure is logged and leaves the earlier save readable.
SaveResult Save();
// The same for a player that is not yet in play, as a downloaded copy is before it takes over:
// the next start plays it.
SaveResult Save(User& player);
// A backup is written with the count of periodic saves that it stands for: the higher, the newer.
// One without a count ranks below every one with a count.
SaveResult SaveBack(int slot, std::optional<std::int64_t> count = std::nullopt);

// The main file's player, else the newest playable backup's, else a new one; repaired in each
// case. Files that hold no player the game can play are kept aside, and a toast and the log say
// what was loaded. Throws UnreadableStore, having judged no file, when the keys or the main file
// are there but cannot be read. Otherwise null only if no player can be made at all. What ReadAhead
// read is taken as read; without it the main file is read here.
std::unique_ptr<User> Load();
// The first part of Load, for a start that must wait on each file before it reads it: reads the
// keys and the main file and judges it as Load would, writing nothing, and holds what it read for
// the next Load, which makes the file or keeps it aside. The backups that the load is still to
// read, as StoredFiles names them: none when the main file holds a player the game can play.
// Throws as Load does.
std::vector<std::string> ReadAhead();
// Lets go of what ReadAhead read, where the start ends before its load.
void ForgetReadAhead();
// The player of one backup; null when it holds none.
std::unique_ptr<User> LoadByKey(int slot);

// Every file that a game is kept in, relative to the data folder: the preferences that hold the
// keys, the save and its backups, in the order that the load reads them. Whatever checks or waits
// for the store's files before a load takes them from here.
std::vector<std::string> StoredFiles();
// The part of them that every load reads: the keys and the main file. The backups follow them.
std::vector<std::string> FilesReadFirst();
std::vector<std::string> BackupFiles();

// Paths under the data folder. The file is made, empty, when it is missing.
std::string GetSavePath();
std::string GetBackPath(int slot);
// The name of the preference that holds a backup's key.
std::string GetBackKey(int slot);
// The name of the preference that holds the count of periodic saves at which a backup was last
// written: the higher, the newer.
std::string GetBackCountKey(int slot);
// Whether any backup slot holds a document that its key opens.
bool HasBackup();
// The highest count that a backup was written with; 0 when none has one.
std::int64_t HighestBackupCount();

// The document itself, which is also what the cloud copy holds.
std::string ToJson(const User& user);
// Null, with the reason logged, when the text is not a player. The result is not yet repaired.
std::unique_ptr<User> FromJson(std::string_view json);
// The same, but also null when CheckPlayable refuses the player.
std::unique_ptr<User> PlayableFromJson(std::string_view json);
// Throws, saying why, unless the game can start and play the player: every level, floor, id and
// chosen plan one that the game holds, and every number finite. An amount is never refused for its
// sign or size, since the rules reach debts and vast sums. A floor past the top of the tower, or a
// map past the last, is brought back to it, and the log says so. One rule for the saves and the
// cloud copy.
void CheckPlayable(User& user);
// Adds what a fresh or an older document lacks, and takes a time that lies outside the calendar
// as absent, with a line in the log.
void Repair(User& user);

}  // namespace UserData
}  // namespace idle
