#pragma once

#include <exception>
#include <string>
#include <system_error>

namespace idle {

struct FolderRefusal;

// What the player is told when the disk fails the game: on the loading screen when the game cannot
// start, in the player's language, naming the file or folder at fault and what to do about it; in
// a toast when a save fails in play. The log keeps the English, with the system's reason. Where the
// system tells, a full disk, a missing permission, a read-only disk, a thing of the wrong kind in
// the way and a file that another program holds are told apart from other failures of the disk, in
// the same words everywhere.
namespace Refusals {

// The data folder is not this run's to use.
std::string Of(const FolderRefusal& refusal);
// The shipped tables could not be loaded.
std::string OfTables(const std::exception& failure);
// Anything else that stopped the start: a save or its keys that cannot be read, a file that the
// disk refuses, a screen that cannot be set up.
std::string Of(const std::exception& failure);
// Not a refusal: the start waits for a file of the save that another program holds, and goes on
// once it is given up.
std::string WhileHeld(const std::string& path);
// A save failed in play, for the reason that the system gave; empty when it gave none.
std::string OfFailedSave(std::error_code reason);

}  // namespace Refusals
}  // namespace idle
