#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace idle {

class User;

// The save store: the player as encrypted JSON, in a main file and three backups, each with its key
// in the preferences. See docs/save-format.md.
namespace UserData {

inline constexpr int kBackupCount = 3;

// Write the running game's player. A failure is logged, leaves the earlier save readable and
// returns false.
bool Save();
bool SaveBack(int slot);

// The main file's player, else the first readable backup's, else a new one; repaired in each case.
// Unreadable files are kept aside and a toast says what was loaded. Null only if no player can be
// made at all.
std::unique_ptr<User> Load();
// The player of one backup; null when it holds none.
std::unique_ptr<User> LoadByKey(int slot);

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

// The document itself, which is also what the cloud copy holds.
std::string ToJson(const User& user);
// Null, with the reason logged, when the text is not a player. The result is not yet repaired.
std::unique_ptr<User> FromJson(std::string_view json);
// The same, but also null when the player holds an id or a level that the tables lack, with which
// the game could not start.
std::unique_ptr<User> PlayableFromJson(std::string_view json);
// Adds what a fresh or an older document lacks.
void Repair(User& user);

}  // namespace UserData
}  // namespace idle
